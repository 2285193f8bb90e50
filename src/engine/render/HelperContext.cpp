#include "engine/render/HelperContext.h"

namespace engine {

HelperContext::HelperContext(std::function<void()> work, Objects objects)
    : window_(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
    SDL_Window* const callersWindow = SDL_GL_GetCurrentWindow();
    const SDL_GLContext callersContext = SDL_GL_GetCurrentContext();
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, objects == Objects::Shared ? 1 : 0);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (!context_) return;
    // Making the context made it current, and a context is current on one thread at a time.
    SDL_GL_MakeCurrent(callersWindow, callersContext);
    thread_ = std::jthread([this, work = std::move(work)] {
        if (SDL_GL_MakeCurrent(window_, context_) == 0) {
            work();
            SDL_GL_MakeCurrent(window_, nullptr);
        }
        // What SDL keeps for this thread, which it frees only for threads of its own.
        SDL_TLSCleanup();
    });
}

HelperContext::~HelperContext() {
    finish();
    if (context_) SDL_GL_DeleteContext(context_);
    if (!window_) return;
    Uint32 id = SDL_GetWindowID(window_);
    SDL_DestroyWindow(window_);
    // The game has no use for what the window may have queued.
    SDL_FilterEvents(
        [](void* gone, SDL_Event* event) {
            const bool itsOwn =
                event->type == SDL_WINDOWEVENT && event->window.windowID == *static_cast<Uint32*>(gone);
            return itsOwn ? 0 : 1;
        },
        &id);
}

void HelperContext::finish() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace engine
