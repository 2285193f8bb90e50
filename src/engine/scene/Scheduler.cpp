#include "engine/scene/Scheduler.h"

#include "engine/scene/Component.h"

namespace engine {

SequenceHandle Scheduler::start(Component& owner, Sequence sequence) {
    const auto run = std::make_shared<detail::SequenceRun>();
    run->owner = &owner;
    run->innermost = sequence.coroutine_;
    run->innermost.promise().run = run.get();
    run->sequence.emplace(std::move(sequence));

    // The owner knows of it before it runs, since it may end itself before its first wait.
    std::erase_if(owner.sequences_, [](const SequenceHandle& handle) { return !handle; });
    owner.sequences_.emplace_back(run);
    resume(run);
    return SequenceHandle(run);
}

bool Scheduler::isDue(const detail::SequenceRun& run, bool afterStep) const {
    // Frame lengths are rounded; three thirtieths must still make a tenth.
    constexpr double kRounding = 1e-6;
    if (run.wait.kind == Wait::Kind::Step) return afterStep;
    return !afterStep && run.suspendedInFrame != clocks_.frame && clocks_.scaled + kRounding >= run.due;
}

void Scheduler::resumeDue(bool afterStep) {
    // Those that suspend meanwhile join the end of the list and wait for the next round.
    const std::size_t count = waiting_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!waiting_[i]->stopped && isDue(*waiting_[i], afterStep)) resume(std::move(waiting_[i]));
    }
    std::erase_if(waiting_, [](const Run& run) { return !run || run->stopped; });
}

void Scheduler::resume(Run run) {
    const Sequence::Coroutine outermost = run->sequence->coroutine_;
    run->executing = true;
    run->innermost.resume();
    run->executing = false;

    if (const std::exception_ptr failure = outermost.promise().failure) {
        run->owner->guarded([&] { std::rethrow_exception(failure); });
    }
    if (run->stopped || outermost.done()) {
        run->stopped = true;
        run->sequence.reset();
        return;
    }
    run->due = clocks_.scaled + run->wait.seconds;
    run->suspendedInFrame = clocks_.frame;
    waiting_.push_back(std::move(run));
}

}  // namespace engine
