#pragma once

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {
struct Display;
}

namespace app {

/// A resizable window whose OpenGL ES 3.0 context is current for as long as it lives.
class Window {
public:
    /// Throws if there is no display or it offers no such context.
    Window(const char* title, glm::ivec2 size, bool fullscreen);

    /// Pixels.
    glm::ivec2 size() const;
    bool isMinimised() const;
    /// Follows the game's wishes for v-sync and screen sleep.
    void apply(const engine::Display& display);
    /// Shows what was drawn.
    void present();

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::optional<bool> vsync_;
};

}  // namespace app
