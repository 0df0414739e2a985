// Clicks: the scene's bindings are by-name messages, so a button can call any operation the
// target object's components describe, with the argument the scene gives.
#include "platform/Button.h"

#include <cmath>

#include "engine/Engine.h"

namespace pw {

PW_TYPE(Button)

void Button::describe(TypeBuilder<Button>& t) {
    t.setting("interactable", &Button::interactable_)
        .setting("onClick", &Button::bindings_)
        .setting("onPress", &Button::pressBindings_)
        .setting("disabledColor", &Button::disabledColor_)
        .setting("pressedColor", &Button::pressedColor_);
}

void ClickEvent::addListener(std::function<void()> fn, Component* owner) {
    listeners_.push_back({std::move(fn), owner != nullptr, Ref<Component>(owner)});
}

namespace {
void callBinding(const ClickBinding& b) {
    switch (b.arg) {
        case ClickBinding::Arg::None:
            b.target->sendBoundCall(b.op);
            break;
        case ClickBinding::Arg::Int:
            b.target->sendBoundCall(b.op, b.intArg);
            break;
        case ClickBinding::Arg::String:
            b.target->sendBoundCall(b.op, b.stringArg);
            break;
    }
}
}  // namespace

void Button::click() {
    Engine& e = Engine::current();
    // By index, not by iterator: a binding may rewrite this list. The button itself stays in
    // memory until the end of the frame even if a binding destroys it.
    for (size_t i = 0; i < bindings_.size(); ++i) e.guard(this, [&] { callBinding(bindings_[i]); });
    // A copy: a listener may add listeners.
    std::vector<ClickEvent::Listener> listeners = onClick_.listeners_;
    for (auto& l : listeners) {
        Component* owner = l.owned ? l.owner.get() : this;
        if (l.owned && !owner) continue;  // its component is gone
        e.guard(owner, l.fn);
    }
}

void Button::press() {
    Engine& e = Engine::current();
    for (size_t i = 0; i < pressBindings_.size(); ++i)
        e.guard(this, [&] { callBinding(pressBindings_[i]); });
}

Color Button::tint() const {
    // A disabled button keeps its normal look.
    if (!isActiveAndEnabled()) return {};
    if (!interactable_) return disabledColor_;
    return pressedLook_ ? pressedColor_ : Color{};
}

float Button::shakeOffset() const {
    if (shakeLeft_ <= 0) return 0;
    // Three swings that die away, whatever the frame rate: a function of the time left.
    constexpr float kSwings = 3;
    float done = 1 - shakeLeft_ / kShakeSeconds;
    return kShakeReach * (1 - done) * std::sin(done * kSwings * 2 * 3.14159265f);
}

bool Codec<ClickBinding>::read(const Value& v, ClickBinding& out, LoadContext& ctx,
                               std::string& err) {
    if (!v.isObject())
        return err = "expected a click binding {\"target\": ..., \"op\": ...}", false;
    ClickBinding b;
    bool hasTarget = false;
    for (auto& [key, val] : v.members()) {
        if (key == "target") {
            hasTarget = true;
            if (!Codec<Ref<GameObject>>::read(val, b.target, ctx, err))
                return err = "/target: " + err, false;
        } else if (key == "op") {
            if (!val.isString() || val.asString().empty())
                return err = "/op: expected an operation name", false;
            b.op = val.asString();
        } else if (key == "int" || key == "string") {
            if (b.arg != ClickBinding::Arg::None)
                return err = "/" + key + ": a click binding takes one argument at most", false;
            if (key == "int" && !val.isInt()) return err = "/int: expected an integer", false;
            if (key == "string" && !val.isString())
                return err = "/string: expected a string", false;
            b.arg = key == "int" ? ClickBinding::Arg::Int : ClickBinding::Arg::String;
            if (key == "int") b.intArg = static_cast<int>(val.asInt());
            if (key == "string") b.stringArg = val.asString();
        } else {
            return err = "/" + key + ": unknown key in a click binding", false;
        }
    }
    if (!hasTarget) return err = "a click binding needs \"target\"", false;
    if (b.op.empty()) return err = "a click binding needs \"op\"", false;
    out = std::move(b);
    return true;
}

void Codec<ClickBinding>::wire(const ClickBinding& b, const Component&, WireReport& r) {
    GameObject* target = b.target.get();
    if (!target) return r.fault("/target", "a click binding needs a target object");
    static constexpr OpInfo::Arg kArgs[] = {OpInfo::Arg::None, OpInfo::Arg::Int,
                                            OpInfo::Arg::String};
    std::string what = checkMessage(*target, b.op, kArgs[static_cast<int>(b.arg)]);
    if (!what.empty()) r.fault("/op", what);
}

std::string Codec<ClickBinding>::show(const ClickBinding& b) {
    std::string arg;
    if (b.arg == ClickBinding::Arg::Int) arg = std::to_string(b.intArg);
    if (b.arg == ClickBinding::Arg::String) arg = "\"" + b.stringArg + "\"";
    return objectName(b.target.get()) + "." + b.op + "(" + arg + ")";
}

}  // namespace pw
