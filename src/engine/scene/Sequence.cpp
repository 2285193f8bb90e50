/*
 * Passes control between nested coroutines and the run that the Scheduler resumes: a wait records
 * the coroutine to continue, and a finished inner sequence returns to its outer one.
 */
#include "engine/scene/Sequence.h"

#include "engine/scene/Scheduler.h"

namespace engine {

void Sequence::WaitAwaiter::await_suspend(Coroutine waiting) const {
    detail::SequenceRun& run = *waiting.promise().run;
    run.innermost = waiting;
    run.wait = wait;
}

Sequence::Coroutine Sequence::InnerAwaiter::await_suspend(Coroutine outer) const noexcept {
    inner.promise().run = outer.promise().run;
    inner.promise().outer = outer;
    return inner;
}

void Sequence::InnerAwaiter::await_resume() const {
    if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Coroutine finished) noexcept {
    if (const Coroutine outer = finished.promise().outer) return outer;
    return std::noop_coroutine();
}

SequenceHandle::operator bool() const {
    const auto run = run_.lock();
    return run && !run->stopped;
}

void SequenceHandle::stop() const {
    const auto run = run_.lock();
    if (!run || run->stopped) return;
    run->stopped = true;
    // A coroutine must not be destroyed while it executes, so in that case Scheduler::resume()
    // drops it once control has come back.
    if (!run->executing) run->sequence.reset();
}

}  // namespace engine
