// The sequence handle. Like the tween handle, it does nothing once its sequence has ended.
#include "engine/Engine.h"
#include "engine/TweenSystem.h"
#include "platform/tween.h"

namespace pw {
namespace {

// Null without an engine, which turns each call below into a no-op.
TweenSystem* system() { return Engine::exists() ? &Engine::current().tweens() : nullptr; }

}  // namespace

// append and join make the same call and differ only in its last argument. The tween is passed by
// its id, so the caller's handle stays usable.
Sequence& Sequence::append(Tween t) {
    if (auto* s = system()) s->append(id_, t.id(), false);
    return *this;
}

Sequence& Sequence::join(Tween t) {
    if (auto* s = system()) s->append(id_, t.id(), true);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (auto* s = system()) s->appendInterval(id_, seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (auto* s = system()) s->appendCallback(id_, std::move(fn));
    return *this;
}

// Follows the same rule as a single tween: negative counts become -1 and 0 becomes 1.
Sequence& Sequence::loops(int count, LoopType type) {
    if (auto* s = system()) s->setLoops(id_, count, type);
    return *this;
}

Sequence& Sequence::onComplete(std::function<void()> fn) {
    if (auto* s = system()) s->setOnComplete(id_, std::move(fn));
    return *this;
}

// Ending a sequence also releases the child tweens it still holds, so handles to those go stale
// with it.
void Sequence::kill(bool complete) {
    if (auto* s = system()) s->kill(id_, complete);
}

bool Sequence::active() const {
    auto* s = system();
    return s && s->active(id_);
}

}  // namespace pw
