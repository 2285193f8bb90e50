#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

/// Calls `work` with each number from `low` up to but without `high`, on all cores, and waits for them. The
/// calls must not depend on each other, and must not throw.
template <class Work>
void inParallel(int low, int high, const Work& work) {
    std::atomic<int> next = low;
    const auto share = [&] {
        for (int index = next++; index < high; index = next++) work(index);
    };
    const int threads = std::min(high - low, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::jthread> others;
    for (int i = 1; i < threads; ++i) others.emplace_back(share);
    share();
}

}  // namespace engine
