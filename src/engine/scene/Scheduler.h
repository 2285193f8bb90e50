#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Sequence.h"

namespace engine {

class Component;

/// A started sequence and what it is waiting for.
struct detail::SequenceRun {
    Component* owner = nullptr;        ///< stops its sequences before it dies
    std::optional<Sequence> sequence;  ///< empty once it has ended
    Sequence::Coroutine innermost;
    Wait wait;
    double due = 0.0;
    std::uint64_t suspendedInFrame = 0;
    bool executing = false;
    bool stopped = false;
};

/// Resumes a world's sequences when their waits are over.
class Scheduler {
public:
    struct Clocks {
        double scaled = 0.0;
        std::uint64_t frame = 0;
    };

    void setClocks(Clocks clocks) { clocks_ = clocks; }
    SequenceHandle start(Component& owner, Sequence sequence);
    void resumeFrameWaits() { resumeDue(false); }
    void resumeStepWaits() { resumeDue(true); }

private:
    using Run = std::shared_ptr<detail::SequenceRun>;

    bool isDue(const detail::SequenceRun& run, bool afterStep) const;
    void resumeDue(bool afterStep);
    void resume(Run run);

    Clocks clocks_;
    std::vector<Run> waiting_;  ///< in the order in which they suspended
};

}  // namespace engine
