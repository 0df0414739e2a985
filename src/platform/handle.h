// Weak handles between scene objects and components.
//
// A handle is an index into one slot table plus the generation the slot had when the handle
// was taken. Destroying a target bumps the generation, so every handle to it reads as empty
// from then on and nothing ever dangles. Dereferencing an empty handle throws EmptyHandle; the
// engine catches it at the boundary of the hook that was running, logs which field of which
// component on which object was empty, and abandons that hook only.
#pragma once

#include <cstdint>
#include <exception>
#include <type_traits>

namespace pw {

class Component;
class GameObject;

struct SlotId {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t gen = 0;
    friend bool operator==(SlotId, SlotId) = default;
};

namespace slots {
SlotId acquire(void* target);
void release(SlotId id);
void* lookup(SlotId id);
}  // namespace slots

// Thrown when an empty handle is dereferenced. `where` is the handle's own address, which the
// engine matches against the described fields of the running component to name the field.
class EmptyHandle : public std::exception {
public:
    // `kind` is what the handle points at ("GameObject", "Camera"), for handles that are not
    // a described field (a component looked up in the hook itself).
    explicit EmptyHandle(const void* where, const char* kind = "object")
        : where_(where), kind_(kind) {}
    const void* where() const { return where_; }
    const char* kind() const { return kind_; }
    const char* what() const noexcept override { return "empty handle"; }

private:
    const void* where_;
    const char* kind_;
};

// Objects and components carry their slot; Ref<T> reads it back through the right base.
template <class T>
class Ref {
    static_assert(std::is_base_of_v<Component, T> || std::is_same_v<GameObject, T>,
                  "Ref points at a scene object or a component");
    using Base = std::conditional_t<std::is_same_v<GameObject, T>, GameObject, Component>;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) id_ = static_cast<Base*>(target)->slot();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        auto* base = static_cast<Base*>(slots::lookup(id_));
        // A handle is only ever made from a T, and a slot handed to another target has a new
        // generation, so a live slot of this handle holds a T: no run-time type check needed.
        return static_cast<T*>(base);
    }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }
    void reset() { id_ = {}; }
    SlotId id() const { return id_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* checked() const {
        T* p = get();
        if (!p) throw EmptyHandle(this, kindName());
        return p;
    }
    static const char* kindName() {
        if constexpr (requires { T::kTypeName; })
            return T::kTypeName;
        else
            return "GameObject";
    }
    SlotId id_;
};

}  // namespace pw
