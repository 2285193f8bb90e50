#include "engine/render/Foresight.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL.h>
#include <sched.h>

#include "engine/render/Gl.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

/// A context of its own, for a thread of its own. Its window is never shown: the context only needs something
/// to be current with.
struct Helper {
    Helper() : window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
        if (window) context = SDL_GL_CreateContext(window);
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    ~Helper() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

/// Longer than the driver takes to find a shader's machine code in its cache, and shorter than it takes to
/// compile the simplest.
constexpr auto kFoundInCache = std::chrono::milliseconds(15);

size_t coresAvailable() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return static_cast<size_t>(CPU_COUNT(&cores));
    return std::max(std::thread::hardware_concurrency(), 1U);
}

/// Runs `share` on up to `threads` threads, each with a context of its own; this thread takes part with the
/// context current on it.
void shareOut(size_t threads, const std::function<void()>& share) {
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    const SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (!window || !context) return share();
    std::vector<std::unique_ptr<Helper>> helpers;
    while (helpers.size() + 1 < threads) {
        auto helper = std::make_unique<Helper>();
        if (!helper->context) break;
        helpers.push_back(std::move(helper));
    }
    // Making a context made it current. Making one while others compile slows them all, so the helpers start
    // once all are made.
    SDL_GL_MakeCurrent(window, context);
    std::vector<std::jthread> running;
    for (const auto& helper : helpers) {
        running.emplace_back([&share, &helper = *helper] {
            if (SDL_GL_MakeCurrent(helper.window, helper.context) == 0) {
                share();
                SDL_GL_MakeCurrent(helper.window, nullptr);
            }
            // What SDL keeps for this thread, which it frees only for threads of its own.
            SDL_TLSCleanup();
        });
    }
    share();
    running.clear();

    // The game has no use for what the helpers' windows may have queued.
    std::vector<Uint32> windows;
    for (const auto& helper : helpers) windows.push_back(SDL_GetWindowID(helper->window));
    helpers.clear();
    SDL_FilterEvents(
        [](void* ids, SDL_Event* event) {
            const auto& gone = *static_cast<const std::vector<Uint32>*>(ids);
            return event->type == SDL_WINDOWEVENT &&
                           std::ranges::find(gone, event->window.windowID) != gone.end()
                       ? 0
                       : 1;
        },
        &windows);
}

}  // namespace

void compileAhead(const std::function<void()>& draw) {
    gl::startNoting();
    try {
        draw();
    } catch (...) {
        gl::stopNoting();
        throw;
    }
    std::vector<gl::DrawShape> shapes = gl::stopNoting();
    // The longest first, so that no thread is left with one at the end; a shader that reads more does more.
    std::ranges::stable_sort(shapes, std::greater(), [](const gl::DrawShape& shape) {
        return std::pair(shape.reads.size(), shape.program ? shape.program->sources().fragment.size() : 0);
    });

    std::atomic<size_t> next = 0;
    size_t end = shapes.size();
    std::mutex failuresGuard;
    std::vector<std::string> failures;
    // Each thread but this one draws in a context of its own.
    const std::thread::id self = std::this_thread::get_id();
    const auto share = [&] {
        for (size_t index = next++; index < end; index = next++) {
            try {
                gl::drawShape(shapes[index], std::this_thread::get_id() == self);
            } catch (const std::exception& failure) {
                const std::scoped_lock lock(failuresGuard);
                failures.emplace_back(failure.what());
            }
        }
        glFinish();
    };
    // What the driver compiled in an earlier run it finds in its cache in a moment, and then helpers would
    // cost more than they save. The quickest of the shapes tells.
    if (!shapes.empty()) {
        const auto probed = std::chrono::steady_clock::now();
        next = end - 1;
        share();
        next = 0;
        --end;
        if (std::chrono::steady_clock::now() - probed < kFoundInCache) {
            share();
        } else {
            shareOut(std::min(coresAvailable(), end), share);
        }
    }
    for (const std::string& failure : failures) log::warning("a shader was not compiled ahead: ", failure);
}

}  // namespace engine
