#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace grumbleton {

template <typename Signature>
class FunctionRef;

/// A callable borrowed for the length of a call, for the tests and actions that queries take: it
/// costs neither a copy nor a trip to the heap, however much the callable holds. It must not be
/// kept beyond the call it is passed to.
template <typename Result, typename... Args>
class FunctionRef<Result(Args...)> {
public:
    template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             std::is_invocable_r_v<Result, Callable&, Args...>) FunctionRef(Callable&& callable)
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* object, Args... args) -> Result {
              return (*static_cast<std::remove_reference_t<Callable>*>(object))(
                  std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void* object_;
    Result (*call_)(void*, Args...);
};

} // namespace grumbleton
