#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Stopwatch.h"

namespace bench {

/// The wall-clock milliseconds that `work` takes.
template <class Work>
double millisecondsOf(Work&& work) {
    engine::Stopwatch stopwatch;
    stopwatch.measure(work);
    return stopwatch.seconds() * 1000.0;
}

/// Many timings of one thing, in milliseconds.
class Timings {
public:
    void add(double milliseconds) { values_.push_back(milliseconds); }
    double mean() const;
    /// `share` is 0 to 100.
    double percentile(int share) const;

private:
    std::vector<double> values_;
};

/// What the process has resident.
double residentMegabytes();

/// Prints one figure, with the most that it should be if there is such a target.
void report(std::string_view what, double value, std::string_view unit, double target = 0.0);

}  // namespace bench
