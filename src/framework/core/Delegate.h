#pragma once
// A callable with an identity, for handler lists that must find a handler
// again to remove it. Copies of one delegate are the same handler (equal);
// two delegates made separately are different even from the same lambda. A
// default-made delegate is none: it compares equal only to none and calling
// it does nothing.
//
//     Delegate<int> onChange = [](int v) { ... };
//     list.push_back(onChange);
//     std::erase(list, onChange);   // finds it again

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Ostrel::Framework {

template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}  // NOLINT: none, like a null handler
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && std::is_invocable_v<F&, Args...>)
        Delegate(F&& f)  // NOLINT: implicit from any callable, like a handler
        : fn_(std::make_shared<const std::function<void(Args...)>>(std::forward<F>(f))) {}

    void operator()(Args... args) const {
        if (fn_ && *fn_) (*fn_)(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return fn_ != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) { return a.fn_ == b.fn_; }

private:
    std::shared_ptr<const std::function<void(Args...)>> fn_;
};

}  // namespace Ostrel::Framework
