/*
 * Reduces timings and the process's memory to single figures and prints each on an aligned line,
 * with its target if it has one.
 */
#include "bench/Measures.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <numeric>

#include <unistd.h>

#include "engine/scene/Text.h"

namespace bench {

// Without any timings this divides 0 by 0 and gives NaN.
double Timings::mean() const {
    return std::accumulate(values_.begin(), values_.end(), 0.0) / static_cast<double>(values_.size());
}

double Timings::percentile(int share) const {
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // The index rounds down: of 200 values, the 99th percentile is at 199 * 99 / 100 = 197, and
    // the 100th is the last.
    return sorted.at((sorted.size() - 1) * static_cast<std::size_t>(share) / 100);
}

double residentMegabytes() {
    double totalPages = 0.0;
    double residentPages = 0.0;
    // Both counts are in pages; the first is read only to get past it.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void report(std::string_view what, double value, std::string_view unit, double target) {
    std::cout << std::left << std::setw(58) << what << std::right << std::setw(9) << std::fixed
              << std::setprecision(2) << value << ' ' << std::left << std::setw(3) << unit;
    if (target > 0.0) std::cout << (value <= target ? " within " : " OVER ") << engine::toText(target);
    std::cout << '\n' << std::flush;
}

}  // namespace bench
