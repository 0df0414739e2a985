// The base of every component: its place on an object, its enabled switch, and the timed
// routines and delayed calls it owns.
#include "engine/Engine.h"

namespace pw {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Makes starts due again; without it a component first enabled here would wait for another
    // hierarchy change to get its onStart.
    if (Engine::exists()) Engine::current().hierarchyChanged();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !removed_ && owner_ && owner_->activeInHierarchy();
}

// With realTime the delay counts unscaled time, so it still runs out at a time scale of 0.
void Component::startRoutine(float seconds, std::function<void()> then, bool realTime) {
    Engine::current().startRoutine(*this, seconds, std::move(then), realTime,
                                     Engine::RoutineKind::Routine);
}

void Component::stopAllRoutines() { Engine::current().stopRoutines(*this, Engine::RoutineKind::Routine); }

// The delay follows scaled time. Unlike a routine, the call survives its object's deactivation:
// objectDeactivated stops only the Routine kind.
void Component::invoke(const std::string& op, float seconds) {
    Engine::current().startRoutine(
        *this, seconds,
        [this, op] {
            // Looked up when the delay ends, so an unknown name is logged then, not at the invoke
            // call.
            if (const OpInfo* info = type().op(op, OpInfo::Arg::None))
                info->call(*this, 0, {});
            else
                Engine::current().log("no operation \"" + op + "\" on " + type().name);
        },
        false, Engine::RoutineKind::Invoke);
}

void Component::cancelInvoke() {
    Engine::current().stopRoutines(*this, Engine::RoutineKind::Invoke);
}

}  // namespace pw
