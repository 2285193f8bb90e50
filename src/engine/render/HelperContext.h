#pragma once

// Private to the render folder.

#include <functional>
#include <thread>

#include <SDL.h>

namespace engine {

/// Runs work on a thread of its own, with a context of its own current there. Its window is never shown:
/// the context only needs something to be current with. Needs a current context made through SDL.
class HelperContext {
public:
    /// What the helper's context has in common with the caller's.
    enum class Objects {
        Apart,
        /// Its textures, buffers and programs are the caller's too, once the work has finished them.
        Shared,
    };

    /// Does nothing if the driver makes no further context.
    HelperContext(std::function<void()> work, Objects objects);
    HelperContext(const HelperContext&) = delete;
    HelperContext& operator=(const HelperContext&) = delete;
    /// Waits for the work to end.
    ~HelperContext();

    bool isRunning() const { return thread_.joinable(); }
    /// Waits for the work to end.
    void finish();

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::jthread thread_;
};

}  // namespace engine
