#pragma once

#include <chrono>

namespace engine {

/// A running total of wall-clock time. For measuring only: nothing in the game may depend on it.
class Stopwatch {
public:
    /// Adds the time that `work` takes and returns its result.
    template <class Work>
    decltype(auto) measure(Work&& work) {
        const Lap lap{total_};
        return work();
    }

    double seconds() const { return std::chrono::duration<double>(total_).count(); }

private:
    using Clock = std::chrono::steady_clock;

    struct Lap {
        Clock::duration& total;
        Clock::time_point start = Clock::now();

        ~Lap() { total += Clock::now() - start; }
    };

    Clock::duration total_{};
};

}  // namespace engine
