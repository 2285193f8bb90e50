#include "app/Window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "engine/scene/World.h"

namespace app {
namespace {

constexpr glm::ivec2 kSmallestSize{320, 200};
constexpr int kDepthBits = 24;

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(engine::concat(what, " (", SDL_GetError(), ")"));
}

/// Without a display SDL falls back to a driver that shows nothing. That is right only if it was asked for.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Video::Video() {
    // The renderer links to GLES and EGL, which a GLX context would not serve on every driver.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display");
    if (fellBackToNoDisplay()) {
        SDL_Quit();
        throw std::runtime_error("there is no display (neither X11 nor Wayland answers)");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const char* title, glm::ivec2 size, bool fullscreen)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("the display offers no OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    // Only now, since setting the limit would undo a resize made while the context was being created.
    SDL_ShowWindow(window_.get());
    // Otherwise a Korean, Japanese or Chinese input method would swallow the keys.
    SDL_StopTextInput();
}

glm::ivec2 Window::size() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::apply(const engine::Display& display) {
    if (vsync_ != display.vsync) SDL_GL_SetSwapInterval(display.vsync ? 1 : 0);
    vsync_ = display.vsync;
    display.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace app
