/*
 * Steps coroutines, including those they await. An awaited routine is kept in the promise of the
 * one awaiting it, and Step and Current go down that chain to the innermost.
 */
#include "engine/core/routine.h"

namespace hx {

Routine& Routine::operator=(Routine&& other) noexcept {
    // The other may live inside this one's frame, as a yielded routine does, so take it before letting go.
    const Routine old(std::exchange(handle, std::exchange(other.handle, {})));
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Step() {
    while (handle && !handle.done()) {
        promise_type& promise = handle.promise();
        try {
            // While the inner routine yields, this body stays suspended. If the inner one throws,
            // this one ends too, without its body seeing the exception.
            if (promise.inner.Step()) return true;
            promise.inner = {};
            handle.resume();
            if (promise.failure) std::rethrow_exception(promise.failure);
        } catch (...) {
            *this = {};
            throw;
        }
        // After a co_await the loop goes round again to start the inner routine within the same
        // step.
        if (!std::exchange(promise.isAwaiting, false) && !handle.done()) return true;
    }
    return false;
}

Routine::Yield& Routine::Current() const {
    promise_type& promise = handle.promise();
    return promise.inner ? promise.inner.Current() : promise.current;
}

std::suspend_always Routine::promise_type::yield_value(Yield value) {
    current = std::move(value);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
    inner = std::move(routine);
    isAwaiting = true;
    return {};
}

}  // namespace hx
