#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace engine {

class Camera;
class Model;
class Overlay;
class PatternsAhead;
class Pipeline;
struct RenderScene;
namespace gl {
class Texture;
}

/// Pixels in memory, in the order in which GL reads them, so that a frame is read back without turning it.
struct Picture {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;  ///< the bottom row first

    /// From the top left corner.
    Color at(int x, int y) const;
    /// Throws if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
};

/// Draws the world with OpenGL ES 3.0. It touches no GL and builds no mesh until it first draws; then it
/// uses the current context, which must outlive it, or else makes one that needs no display.
class Renderer : public System {
public:
    explicit Renderer(World& world);
    ~Renderer() override;

    /// Begins making, on a thread of its own, what drawing needs whatever the scene, so that it is ready once
    /// the first scene has loaded. Makes a context without a display unless one is current.
    void prepare();

    /// The camera that the screen shows, if any.
    Ref<Camera> mainCamera() const;

    /// Draws the frame into the window, at the world's display size. The drawing goes on in the driver's
    /// threads, so the caller may update the next frame before it shows this one.
    void draw();
    /// The same frame as a picture.
    Picture capture();
    /// `capture` in two halves, between which the caller may update the next frame: one starts the drawing,
    /// the other waits for it to end.
    void startPicture();
    Picture finishPicture();

    struct Portrait {
        Asset<Model> model;
        std::optional<Vec3> view;  ///< pitch, yaw, roll of the camera; that of its icon unless given
    };
    /// Models side by side in rows, each under studio light and numbered from 1.
    Picture contactSheet(std::span<const Portrait> portraits);

    // --- For the UI pass. Textures have premultiplied alpha and their bottom row at v = 0. ---

    /// A square picture of the model on a clear ground, drawn at the first call. That call disturbs all GL
    /// state but the framebuffer and the viewport.
    const gl::Texture& icon(const Asset<Model>& model);
    /// What a camera with a `textureSize` saw this frame; null while it is disabled.
    const gl::Texture* textureOf(const Camera& camera) const;

    /// The running render components, which enter and leave it themselves.
    RenderScene& scene() { return *scene_; }

private:
    void sceneUnloaded() override;
    Pipeline& pipeline();

    std::unique_ptr<RenderScene> scene_;
    std::unique_ptr<PatternsAhead> patternsAhead_;
    std::unique_ptr<Pipeline> pipeline_;
    std::unique_ptr<Overlay> overlay_;
};

}  // namespace engine
