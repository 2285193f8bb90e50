#pragma once

// Private to the render folder: how the UI gets into the picture.

#include <glm/glm.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Layer.h"

namespace engine {

class Object;

/// Where a picture is taken from.
struct View {
    Mat4 pose{1.0f};  ///< from the camera's space to the world
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    glm::ivec2 size{1};  ///< pixels
    LayerMask layers = LayerMask::all();
    const Object* subject = nullptr;  ///< as in Camera

    Vec3 eye() const { return pose[3]; }
    bool isOrthographic() const { return projection[2][3] == 0.0f; }
};

/// Draws over the scene. It is made at the first drawing and destroyed with the renderer, both with the GL
/// context current. Its framebuffer and viewport are set for it; the rest it sets itself (gl::apply).
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Before anything is drawn to the screen: the time to call Renderer::icon(), which draws.
    virtual void prepare() {}
    /// Into the main camera's picture, with its depth buffer, before the image effects.
    virtual void drawInWorld(const View& view) = 0;
    /// Last, over the finished picture; there is no depth buffer.
    virtual void drawOnScreen(glm::ivec2 size) = 0;
    /// In place of drawOnScreen(), each kind of draw once, leaving the picture as it was.
    virtual void rehearseOnScreen() {}
};

}  // namespace engine
