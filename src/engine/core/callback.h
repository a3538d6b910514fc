#pragma once

#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace Detail {

template <class Callable>
struct Binding {
    Life owner;
    bool owned;
    Callable callable;
};

template <class T, class Method>
struct MethodCall {
    T* object;
    Method method;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype((object->*method)(std::forward<Args>(args)...)) {
        return (object->*method)(std::forward<Args>(args)...);
    }
    bool operator==(const MethodCall&) const = default;
};

}  // namespace Detail

/// Makes a callback from a method of `owner` or from a lambda. It is skipped once `owner` has gone.
///     Bind(this, &Timer::Complete)        Bind(this, [this, page] { Open(page); })
template <std::derived_from<Tracked> Owner, class Callable>
auto Bind(Owner* owner, Callable callable) {
    Life life = owner ? owner->GetLife() : Life();
    if constexpr (std::is_member_function_pointer_v<Callable>) {
        return Detail::Binding<Detail::MethodCall<Owner, Callable>>{std::move(life), true, {owner, callable}};
    } else {
        return Detail::Binding<Callable>{std::move(life), true, std::move(callable)};
    }
}

template <class Owner, class Callable>
auto Bind(const Ref<Owner>& owner, Callable callable) {
    return Bind(owner.Get(), std::move(callable));
}

/// Makes a callback that always runs. Only for lambdas that capture nothing which can die: values, `Ref`s and
/// other callbacks.
template <class Callable>
auto Unowned(Callable callable) {
    return Detail::Binding<Callable>{{}, false, std::move(callable)};
}

template <class Signature>
class Function;

/// A stored function, made by `Bind`. Calling it is always safe: when it is empty, its owner has gone or it throws
/// (which is logged), the result is `Result()`. It may be replaced or destroyed from inside its own call. Copies
/// share one target and allocate nothing. The target may leave out the parameters when it needs none of them.
template <class Result, class... Args>
class Function<Result(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}
    template <class Callable>
        requires std::invocable<Callable&, Args...> || std::invocable<Callable&>
    Function(Detail::Binding<Callable> binding) : target(new Holder<Callable>(std::move(binding))) {}

    /// Whether a call would run anything.
    explicit operator bool() const { return target && (!target->owned || target->owner.Alive()); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const Counted<Target> running = target;
        try {
            return running->Call(std::forward<Args>(args)...);
        } catch (...) {
            Log::CurrentException();
            return Result();
        }
    }

    bool OwnedBy(const Tracked* owner) const { return target && target->owner == owner->GetLife(); }

    /// Copies are equal, and so are two bindings of one method to one object.
    bool operator==(const Function& other) const {
        return target == other.target || (target && other.target && target->SameAs(*other.target));
    }

private:
    struct Target {
        Life owner;
        int holders = 0;
        bool owned = false;

        virtual ~Target() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool SameAs(const Target& other) const = 0;
    };

    template <class Callable>
    struct Holder final : Target {
        Callable callable;

        explicit Holder(Detail::Binding<Callable> binding) : callable(std::move(binding.callable)) {
            this->owner = std::move(binding.owner);
            this->owned = binding.owned;
        }
        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::invocable<Callable&, Args...>) {
                return static_cast<Result>(callable(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>(callable());
            }
        }
        bool SameAs([[maybe_unused]] const Target& other) const override {
            if constexpr (requires { callable.method; }) {
                const auto* same = dynamic_cast<const Holder*>(&other);
                return same && same->owner == this->owner && same->callable == callable;
            }
            return false;
        }
    };

    Counted<Target> target;
};

template <class... Args>
using Callback = Function<void(Args...)>;

/// Empties a one-shot callback and returns what it held: `Take(onClose)();`
template <class Signature>
Function<Signature> Take(Function<Signature>& function) {
    return std::exchange(function, nullptr);
}
