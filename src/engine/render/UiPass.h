#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Gl.h"
#include "engine/render/Overlay.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class World;

/// Draws the interface as UiPainter lays it down, and keeps its textures.
class UiPass : public Overlay {
public:
    explicit UiPass(World& world);

    void prepare() override;
    void drawInWorld(const View& view) override;
    void drawOnScreen(glm::ivec2 size) override;
    void rehearseOnScreen() override;

private:
    /// Draws a clear speck with each program and each kind of texture, in the state of the pass at hand.
    void rehearse();
    void loadSprites(const DrawList& list);
    void draw(const DrawList& list, const Mat4& toClip);
    /// Null if there is nothing to show.
    const gl::Texture* textureOf(const UiMaterial& material);
    const gl::Texture& icon(const Sprite& sprite, int pixels);
    const gl::Program& programOf(const UiMaterial& material) const;

    World& world_;
    UiPainter painter_;
    UiPicture picture_;

    gl::Program shapeProgram_;
    gl::Program glyphProgram_;
    gl::Program spriteProgram_;
    gl::Buffer vertices_;
    gl::VertexArray vertexArray_;
    gl::Texture glyphs_;
    std::map<std::pair<std::string, int>, gl::Texture> icons_;  ///< by name and side

    // The driver builds a shader for each program, state and kind of texture when it first meets them, in
    // a frame's time or more. The second picture of each pass meets them all, before play shows one.
    const gl::Texture* modelIcon_ = nullptr;
    int screenPictures_ = 0;
    int worldPictures_ = 0;
};

}  // namespace engine
