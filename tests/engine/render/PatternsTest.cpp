/*
 * Compares the smaller texture levels computed on the CPU by halved() with those the graphics
 * driver builds from the same texels. Both start from one patterned texture of two layers, and the
 * driver's results are read back through a framebuffer. The match must be exact to the byte, so
 * rounding counts too.
 */
#include "engine/render/Gl.h"
#include "engine/render/Patterns.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class PatternsTest : public test::EngineTest {};

/// Level `level` of one layer, as the driver holds it.
std::vector<std::uint8_t> readLevel(const gl::Texture& texture, int level, int layer) {
    // Each level halves the side, so level 2 of a 16-texel texture is 16 >> 2 = 4 wide. Layers are
    // taken to be square.
    const int size = texture.size().x >> level;
    std::vector<std::uint8_t> texels(static_cast<size_t>(size) * size * 4);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture.id(), level, layer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return texels;
}

TEST_F(PatternsTest, HalvedLevelsAreThoseTheDriverBuilds) {
    world().system<Renderer>().capture();  // for a context
    constexpr int kSize = 16;
    constexpr int kLayers = 2;
    TextureLayers level{kSize, kLayers, std::vector<std::uint8_t>(kLayers * kSize * kSize * 4)};
    for (size_t i = 0; i < level.texels.size(); ++i)
        level.texels[i] = static_cast<std::uint8_t>(i * 97 % 251);

    gl::Texture built(glm::ivec2(kSize), {.target = GL_TEXTURE_2D_ARRAY, .depth = kLayers, .mipmaps = true},
                      level.texels.data());
    built.buildMipmaps();
    for (int index = 1; index <= 4; ++index) {
        // Each level is made from the one before, so an error would carry on downwards. Four
        // rounds take the side through 8, 4 and 2 to 1.
        level = halved(level);
        ASSERT_EQ(level.size, kSize >> index);
        const size_t layerBytes = level.texels.size() / kLayers;
        for (int layer = 0; layer < kLayers; ++layer) {
            const std::vector<std::uint8_t> expected(level.texels.begin() + layer * layerBytes,
                                                     level.texels.begin() + (layer + 1) * layerBytes);
            EXPECT_EQ(readLevel(built, index, layer), expected) << "level " << index << ", layer " << layer;
        }
    }
}

}  // namespace
}  // namespace engine
