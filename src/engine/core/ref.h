#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>

namespace hx {

// Tells whether an object or component still exists. It is shared by all handles and outlives what it stands for.
class Life {
public:
    Life() = default;
    Life(const Life& other) : cell(other.cell) {
        if (cell) ++cell->holders;
    }
    Life(Life&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(cell, other.cell);
        return *this;
    }
    ~Life() {
        if (cell) Release();
    }

    static Life Begin();
    void End() { cell->isAlive = false; }
    explicit operator bool() const { return cell && cell->isAlive; }
    bool operator==(const Life&) const = default;

private:
    void Release();

    struct Cell {
        int holders;
        bool isAlive;
    };
    Cell* cell = nullptr;
};

// The name of a type without the project's namespace: "Qento::Touch".
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

// A handle to a scene object or component. It tests false once that is destroyed; using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target), life(target ? target->life() : Life{}) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), life(other.life) {}

    explicit operator bool() const { return bool(life); }
    // Null when the target is gone.
    T* Get() const { return life ? target : nullptr; }
    T* operator->() const {
        if (!life) ThrowDeadRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    std::string ToString() const { return life ? target->ToString() : "null"; }

    // Two handles are equal when they lead to the same thing, so a dead one still finds itself in a list.
    bool operator==(const Ref& other) const { return life == other.life; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !life; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Life life;
};

}  // namespace hx
