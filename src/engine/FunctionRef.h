// A callable handed down a call without being owned or copied: two pointers, no allocation
// whatever the callable captures. Only for calls that are over before the callable goes out
// of scope (a hook run under the engine's guard, say).
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace pw {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef> &&
                                                std::is_invocable_r_v<R, F&, Args...>>>
    FunctionRef(F&& f)  // NOLINT: converts like std::function does
        : target_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* t, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(t))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(target_, std::forward<Args>(args)...); }

private:
    void* target_;
    R (*call_)(void*, Args...);
};

}  // namespace pw
