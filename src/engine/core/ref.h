#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

/// A shared pointer to something that counts its own `holders`. Main thread only, which keeps copies cheap.
template <class T>
class Counted {
public:
    Counted() = default;
    explicit Counted(T* target) : target(target) {
        if (target) ++target->holders;
    }
    Counted(const Counted& other) : Counted(other.target) {}
    Counted(Counted&& other) noexcept : target(std::exchange(other.target, nullptr)) {}
    Counted& operator=(Counted other) noexcept {
        std::swap(target, other.target);
        return *this;
    }
    ~Counted() {
        if (target && --target->holders == 0) delete target;
    }

    explicit operator bool() const { return target != nullptr; }
    T& operator*() const { return *target; }
    T* operator->() const { return target; }
    bool operator==(const Counted&) const = default;

private:
    T* target = nullptr;
};

/// A shared flag that tells whether something is still alive.
class Life {
public:
    bool Alive() const { return cell && cell->alive; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    struct Cell {
        int holders = 0;
        bool alive = true;
    };

    Counted<Cell> cell;
};

/// Base of anything that a `Ref` can point to and that can own a callback.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { Expire(); }

    /// False once the thing has been destroyed, though its memory may last until the end of the frame.
    bool Alive() const { return life.Alive(); }
    const Life& GetLife() const { return life; }

protected:
    /// From now on every `Ref` to this reads null and its callbacks are skipped.
    void Expire() { life.cell->alive = false; }

private:
    Life life;
};

[[noreturn]] void ThrowNullRef();

/// A weak handle: a pointer that reads null once its target has been destroyed. It converts to and from `T*` by
/// itself. Following a null handle throws, so a forgotten test costs a log line and not the process.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->GetLife() : Life()) {}
    Ref(T& target) : Ref(&target) {}
    /// Points to an interface or a member of `owner`, for as long as `owner` lives.
    Ref(T* part, const Tracked& owner) : target(part), life(owner.GetLife()) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : target(other.Get()), life(other.GetLife()) {}

    T* Get() const { return life.Alive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.Alive()) ThrowNullRef();
        return target;
    }

    const Life& GetLife() const { return life; }

private:
    T* target = nullptr;
    Life life;
};
