// A UI button: a press that is released over the same button clicks it. Its press bindings run
// as the press lands (a sound, say), so a press is heard in its own frame, before the click.
//
// Two ways to block one: not interactable (it takes presses but does nothing and its image is
// drawn greyed out, for choices already made; a press on it still gets an answer, a short
// shake from side to side, so a child sees the press arrived), or its component disabled (it
// keeps its normal look and presses go to what lies under or above it, for short blocks while
// something animates). A click runs the scene's bindings first, then the listeners added in code. A
// binding reaches its target even while the target is inactive.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/describe.h"

namespace pw {

// One scene-bound click target: a by-name message to an object, with no argument, one
// integer or one string. Written {"target": {"ref": "<id>"}, "op": "<name>"} plus "int": n
// or "string": "s".
struct ClickBinding {
    enum class Arg { None, Int, String };
    Ref<GameObject> target;
    std::string op;
    Arg arg = Arg::None;
    int intArg = 0;
    std::string stringArg{};
};

template <>
struct Codec<ClickBinding> {
    static bool read(const Value& v, ClickBinding& out, LoadContext& ctx, std::string& err);
    static std::string show(const ClickBinding& b);
    // A binding must reach an operation of its target that takes the argument it gives.
    static void wire(const ClickBinding& b, const Component& owner, WireReport& r);
};

// The listeners added in code.
class ClickEvent {
public:
    // With an owner, the listener runs only while the owner exists, and an empty handle met
    // inside it is reported against the owner's fields.
    void addListener(std::function<void()> fn, Component* owner = nullptr);
    // The scene's bindings are not listeners and stay.
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    friend class Button;
    struct Listener {
        std::function<void()> fn;
        bool owned = false;
        Ref<Component> owner;
    };
    std::vector<Listener> listeners_;
};

class Button : public Component {
    PW_COMPONENT(Button)
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    ClickEvent& onClick() { return onClick_; }
    const std::vector<ClickBinding>& bindings() const { return bindings_; }
    void setBindings(std::vector<ClickBinding> b) { bindings_ = std::move(b); }
    const std::vector<ClickBinding>& pressBindings() const { return pressBindings_; }
    void setPressBindings(std::vector<ClickBinding> b) { pressBindings_ = std::move(b); }

    // Takes presses now: interactable, enabled, and its object active.
    bool acceptsPress() const { return interactable_ && isActiveAndEnabled(); }
    // Runs the bindings, then the listeners; each in its own guard.
    void click();
    // Runs the press bindings, each in its own guard.
    void press();

    // The colour its own image is multiplied by in its current state.
    Color tint() const;
    // The shake of a press it did not take: how far (reference pixels, sideways) it and
    // everything on it are drawn from their place now; 0 when still.
    float shakeOffset() const;
    bool shaking() const { return shakeLeft_ > 0; }
    Color disabledColor() const { return disabledColor_; }
    Color pressedColor() const { return pressedColor_; }

    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeReach = 12;  // reference pixels

private:
    friend class UiSystem;
    bool interactable_ = true;
    std::vector<ClickBinding> bindings_;
    std::vector<ClickBinding> pressBindings_;
    ClickEvent onClick_;
    // Greyed but opaque: a see-through button lets what lies behind it show through its face.
    Color disabledColor_{0.6f, 0.6f, 0.6f, 1};
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    bool pressedLook_ = false;  // held down with the pointer still over it
    float shakeLeft_ = 0;       // unscaled seconds of the shake still to go
};

}  // namespace pw
