#include "engine/render/Foresight.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <SDL.h>
#include <sched.h>

#include "engine/render/Gl.h"
#include "engine/render/HelperContext.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Longer than the driver takes to find a shader's machine code in its cache, and shorter than it takes to
/// compile the simplest.
constexpr auto kFoundInCache = std::chrono::milliseconds(15);

size_t coresAvailable() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return static_cast<size_t>(CPU_COUNT(&cores));
    return std::max(std::thread::hardware_concurrency(), 1U);
}

/// The shapes to draw, handed out as they are noted. Those still waiting when the noting ends go longest
/// first, so that no thread is left with one at the end.
class Shapes {
public:
    void add(const gl::DrawShape& shape) {
        {
            const std::scoped_lock lock(guard_);
            waiting_.push_back(shape);
        }
        added_.notify_one();
    }

    void close() {
        {
            const std::scoped_lock lock(guard_);
            closed_ = true;
            // A shader that reads more does more.
            std::ranges::stable_sort(waiting_, std::greater(), [](const gl::DrawShape& shape) {
                return std::pair(shape.reads.size(),
                                 shape.program ? shape.program->sources().fragment.size() : 0);
            });
        }
        added_.notify_all();
    }

    bool isEmpty() {
        const std::scoped_lock lock(guard_);
        return waiting_.empty();
    }

    /// Waits for the next shape; none once all are taken and no more can come.
    std::optional<gl::DrawShape> take() {
        std::unique_lock lock(guard_);
        added_.wait(lock, [&] { return closed_ || !waiting_.empty(); });
        if (waiting_.empty()) return std::nullopt;
        gl::DrawShape next = std::move(waiting_.front());
        waiting_.pop_front();
        return next;
    }

private:
    std::mutex guard_;
    std::condition_variable added_;
    std::deque<gl::DrawShape> waiting_;
    bool closed_ = false;
};

/// What the first helper's drawing tells of the driver's cache.
class CacheWatch {
public:
    void started() { since_ = Clock::now(); }
    void finished() {
        if (Clock::now() - since_.load() >= kFoundInCache) missed_ = true;
        since_ = kIdle;
        ++finished_;
    }

    /// Waits until the helper tells whether the cache lacks what it draws: a shape took longer than one found
    /// there would, or one came quickly. A helper that never starts tells nothing.
    bool waitForMiss() const {
        const Clock::time_point giveUp = Clock::now() + kFoundInCache;
        while (!missed_ && !isOverdue()) {
            if (finished_ > 0 || (since_.load() == kIdle && Clock::now() > giveUp)) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    static constexpr Clock::time_point kIdle = Clock::time_point::min();

    bool isOverdue() const {
        const Clock::time_point since = since_;
        return since != kIdle && Clock::now() - since >= kFoundInCache;
    }

    std::atomic<Clock::time_point> since_ = kIdle;
    std::atomic<bool> missed_ = false;
    std::atomic<int> finished_ = 0;
};

}  // namespace

void compileAhead(const std::function<void()>& draw) {
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    const SDL_GLContext context = SDL_GL_GetCurrentContext();
    Shapes shapes;
    std::mutex failuresGuard;
    std::vector<std::string> failures;
    CacheWatch cache;
    const auto drawAll = [&](bool inItsContext, CacheWatch* watch) {
        while (const std::optional<gl::DrawShape> shape = shapes.take()) {
            if (watch) watch->started();
            try {
                gl::drawShape(*shape, inItsContext);
            } catch (const std::exception& failure) {
                const std::scoped_lock lock(failuresGuard);
                failures.emplace_back(failure.what());
            }
            glFinish();
            if (watch) watch->finished();
        }
    };

    // One helper draws the shapes as they are noted. How long it takes tells whether the driver has them in
    // its cache already; if not, a helper is made for each further core once the noting is done, since making
    // a context while others compile slows them all.
    const size_t cores = window && context ? coresAvailable() : 1;
    std::vector<std::unique_ptr<HelperContext>> helpers;
    const auto addHelpers = [&](size_t count) {
        while (count-- > 0) {
            CacheWatch* const watch = helpers.empty() ? &cache : nullptr;
            auto helper = std::make_unique<HelperContext>([&drawAll, watch] { drawAll(false, watch); },
                                                          HelperContext::Objects::Apart);
            if (!helper->isRunning()) break;
            helpers.push_back(std::move(helper));
        }
    };
    if (cores > 1) addHelpers(1);

    gl::startNoting([&](const gl::DrawShape& shape) { shapes.add(shape); });
    bool anyNoted = false;
    try {
        draw();
        anyNoted = !gl::stopNoting().empty();
    } catch (...) {
        gl::stopNoting();
        shapes.close();
        throw;
    }
    shapes.close();
    if (!helpers.empty() && anyNoted && cache.waitForMiss() && !shapes.isEmpty()) addHelpers(cores - 2);
    // This thread draws with the real programs, so that what it draws needs no more from the cache.
    drawAll(true, nullptr);

    helpers.clear();  // waits for them
    for (const std::string& failure : failures) log::warning("a shader was not compiled ahead: ", failure);
}

}  // namespace engine
