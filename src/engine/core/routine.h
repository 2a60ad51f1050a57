#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <typeinfo>
#include <utility>
#include <variant>

namespace hx {

struct NextFrame {};
constexpr NextFrame nextFrame;

// The wait of routines that the engine steps. Hand-stepped routines yield a bare number of seconds.
struct WaitForSeconds {
    float seconds;
};

// Waits until the condition holds, but no longer than `wait` seconds.
struct WaitWithCondition {
    float wait;
    std::function<bool()> waitFunc;
};

// A yielded member of an enumeration: the next state of a state machine.
struct StateValue {
    const std::type_info* type;
    int value;
};

// A coroutine that is stepped from one `co_yield` to the next. It can yield nextFrame, seconds, one of the waits above,
// a state or another routine; what these mean is up to whoever steps it. `co_await Other()` runs another routine in
// place, as if its body stood there: it costs no frame, and what it yields is yielded.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Yield = std::variant<NextFrame, float, int, WaitForSeconds, WaitWithCondition, StateValue, Routine>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return bool(handle); }
    // Runs to the next yield and returns true, or to the end and returns false. An exception ends the routine and
    // passes to the caller.
    bool Step();
    // What the last step yielded.
    Yield& Current() const;

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

struct Routine::promise_type {
    Yield current;
    Routine inner;
    bool isAwaiting = false;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always yield_value(Yield value);
    std::suspend_always yield_value(double seconds) { return yield_value(Yield(float(seconds))); }
    std::suspend_always yield_value(int seconds) { return yield_value(Yield(seconds)); }
    template <class E>
        requires std::is_enum_v<E>
    std::suspend_always yield_value(E state) {
        return yield_value(Yield(StateValue{&typeid(E), static_cast<int>(state)}));
    }
    std::suspend_always await_transform(Routine routine);
};

}  // namespace hx
