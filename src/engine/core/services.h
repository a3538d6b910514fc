#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

/// Holds the one instance of each application-wide thing. Everything here is destroyed, newest first, when the
/// application goes, so class-wide state kept in a service never leaks from one test into the next. Main thread only.
class Services {
public:
    /// Makes `service` the instance of `T`: for interfaces, and for services whose constructor takes arguments.
    template <class T>
    static T& Provide(std::unique_ptr<T> service) {
        delete std::exchange(instance<T>, service.release());
        OnReset([] {
            delete instance<T>;  // While it goes, what it owns can still find it.
            instance<T> = nullptr;
        });
        return *instance<T>;
    }

    /// The instance of `T`, or null when there is none yet.
    template <class T>
    static T* Find() {
        return instance<T>;
    }

    static void Reset();
    [[noreturn]] static void ThrowMissing(const char* name);

private:
    static void OnReset(void (*destroy)());

    template <class T>
    static inline T* instance = nullptr;
};

/// The application's instance of `T`, made on first use when it can be.
template <class T>
T& Service() {
    if (T* service = Services::Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return Services::Provide(std::make_unique<T>());
    } else {
        Services::ThrowMissing(typeid(T).name());
    }
}
