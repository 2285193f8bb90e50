/*
 * Turns the painter's draw lists into draw calls, for canvases in the world and for the screen.
 * prepare() paints the frame's picture, uploads the atlas rows that changed and makes the sprite
 * textures ready; the two draw methods then work from that stored picture, so it must run before
 * them. A batch's material picks both its program and its texture. All lists share one vertex
 * buffer, which each of them overwrites, as does the rehearsal.
 */
#include "engine/render/UiPass.h"

#include <cstddef>

#include <SDL_image.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

/// Icons are kept at twice their size, so that they are as sharp between two pixels as on one, and in steps,
/// so that a window that is being resized does not make one for every size.
constexpr int kIconOversampling = 2;
constexpr int kIconSideStep = 16;
// Shared by drawOnScreen() and rehearseOnScreen(), so that the rehearsal meets the very state that
// real pictures use.
constexpr gl::State kScreenState{.blend = gl::Blend::Premultiplied};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A square, premultiplied, the bottom row first. Clear if the file is not an SVG picture.
std::vector<PackedColor> rasteriseSvg(const std::string& svg, int side, std::string_view name) {
    // Starts out clear, so that a failed load and the margin round a smaller picture both stay
    // transparent.
    std::vector<PackedColor> pixels(static_cast<std::size_t>(side) * side, PackedColor(0));
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(source ? IMG_LoadSizedSVG_RW(source, side, side) : nullptr, SDL_FreeSurface);
    // The loader leaves the source open, so it is closed here whether or not the picture could be
    // read.
    if (source) SDL_RWclose(source);
    if (!surface) {
        log::error(name, ": ", SDL_GetError());
        return pixels;
    }

    // A surface smaller than the square is centred: 64 by 32 in a side of 64 gets the corner (0,
    // 16). The minimum keeps a larger one from being written past the square.
    const glm::ivec2 size = glm::min(glm::ivec2(surface->w, surface->h), side);
    const glm::ivec2 corner = (side - size) / 2;
    for (std::ptrdiff_t y = 0; y < size.y; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        // Surface rows run from the top and texture rows from the bottom. With a side of 64 and a
        // corner at 16, row 0 of 32 lands in row 47 and row 31 in row 16.
        auto to = pixels.begin() + (side - 1 - corner.y - y) * side + corner.x;
        // Reads four bytes a pixel, alpha last. The product is taken in int, since a byte could
        // not hold it: 200 at alpha 128 gives 25600 / 255 = 100.
        for (int x = 0; x < size.x; ++x, from += 4) {
            *to++ =
                PackedColor(glm::ivec3(from[0], from[1], from[2]) * static_cast<int>(from[3]) / 255, from[3]);
        }
    }
    return pixels;
}

std::optional<UiView> viewOf(const Ref<Camera>& camera) {
    if (!camera) return std::nullopt;
    return UiView{inverse(camera->object().drawMatrix()), camera->projection()};
}

}  // namespace

UiPass::UiPass(World& world)
    : world_(world),
      shapeProgram_(world.assets(), "ui", "ui_shape"),
      glyphProgram_(world.assets(), "ui", "ui_glyph"),
      spriteProgram_(world.assets(), "ui", "ui_sprite"),
      glyphs_(glm::ivec2(GlyphAtlas::kSide), {.format = gl::Format::Red}) {
    // Each entry gives location, count, type and offset, so this table has to change together with
    // UiVertex and the inputs of the shaders.
    vertexArray_.attach(vertices_, sizeof(UiVertex),
                        {{0, 2, GL_FLOAT, offsetof(UiVertex, position)},
                         {1, 2, GL_FLOAT, offsetof(UiVertex, uv)},
                         {2, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color)},
                         {3, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, rimColor)},
                         {4, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, outlineColor)},
                         {5, 4, GL_FLOAT, offsetof(UiVertex, shape)},
                         {6, 3, GL_FLOAT, offsetof(UiVertex, shading)}});
}

void UiPass::prepare() {
    // The count is 1 once the first screen picture has been drawn, so the box's icon is made just
    // ahead of the second, whose rehearsal needs it. Only its address is kept, so the renderer
    // must keep the texture.
    if (screenPictures_ == 1 && !modelIcon_) {
        const Asset<Model> box = world_.assets().loadInPlace<Model>(parseYaml("{box: 1}", "rehearsal"));
        modelIcon_ = &world_.system<Renderer>().icon(box);
    }
    picture_ = painter_.paint(world_.system<Ui>(), viewOf(world_.system<Renderer>().mainCamera()));
    // Taken after painting, so that glyphs new to this picture reach the texture before anything
    // is drawn with them.
    const GlyphAtlas::Rows changed = painter_.atlas().takeChanges();
    if (!changed.coverage.empty()) {
        const int rows = static_cast<int>(changed.coverage.size() / GlyphAtlas::kSide);
        glyphs_.write(glm::ivec2(0, changed.first), glm::ivec2(GlyphAtlas::kSide, rows),
                      changed.coverage.data());
    }
    loadSprites(picture_.screen);
    for (const UiPicture::WorldCanvas& canvas : picture_.world) loadSprites(canvas.list);
}

void UiPass::drawInWorld(const View& view) {
    gl::apply({.blend = gl::Blend::Premultiplied, .depth = gl::Depth::Test});
    // The state is applied first, because the rehearsal has to run under it. The count is 2 just
    // once, so later pictures skip this.
    if (++worldPictures_ == 2) rehearse();
    for (const UiPicture::WorldCanvas& canvas : picture_.world)
        draw(canvas.list, view.viewProjection * canvas.toWorld);
}

void UiPass::drawOnScreen(glm::ivec2 size) {
    gl::apply(kScreenState);
    if (++screenPictures_ == 2) rehearse();
    // Positions are in pixels from the bottom left corner: in a window 800 wide, x = 400 lands on
    // 0 in clip space.
    draw(picture_.screen, glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y)));
}

// Leaves screenPictures_ alone, so the second picture still rehearses, by then with the model's
// icon.
void UiPass::rehearseOnScreen() {
    gl::apply(kScreenState);
    rehearse();
}

void UiPass::rehearse() {
    // A clear speck in a corner leaves the picture as it was.
    constexpr float kSpeck = 0.01f;  // of the way across
    constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
    std::vector<UiVertex> vertices;
    // Two triangles make a square in clip space: a corner at 0 goes to -1 and one at 1 to 0.01 * 2
    // - 1 = -0.98.
    for (const Vec2 corner : kCorners)
        vertices.push_back({.position = corner * kSpeck * 2.0f - 1.0f, .uv = corner});
    vertices_.write(vertices);

    // Icons are kept in steps of 16 pixels: sides that are a power of two, and sides that are not.
    const gl::Texture evenIcon(glm::ivec2(4 * kIconSideStep));
    const gl::Texture oddIcon(glm::ivec2(3 * kIconSideStep));
    const std::pair<const gl::Program*, const gl::Texture*> kinds[] = {{&shapeProgram_, nullptr},
                                                                       {&glyphProgram_, &glyphs_},
                                                                       {&spriteProgram_, &evenIcon},
                                                                       {&spriteProgram_, &oddIcon},
                                                                       {&spriteProgram_, modelIcon_}};
    for (const auto& [program, texture] : kinds) {
        // A shape has no texture either but must still be drawn, so a null alone is no reason to
        // skip.
        if (program == &spriteProgram_ && !texture) continue;  // the model's icon, before it is drawn
        if (texture) texture->bind(0);
        program->use();
        program->set("uToClip", Mat4(1.0f));
        vertexArray_.drawVertices(0, vertices.size());
    }
}

void UiPass::loadSprites(const DrawList& list) {
    // Called for its side effect: an icon met for the first time is read and rasterised here, not
    // in the middle of a pass.
    for (const DrawList::Batch& batch : list.batches()) textureOf(batch.material);
}

void UiPass::draw(const DrawList& list, const Mat4& toClip) {
    std::vector<UiVertex> vertices;
    for (const DrawList::Batch& batch : list.batches()) {
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    if (vertices.empty()) return;
    vertices_.write(vertices);

    std::size_t first = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        const gl::Texture* texture = textureOf(batch.material);
        if (texture) texture->bind(0);
        // A shape needs no texture. Anything else without one is left out, such as a sprite whose
        // camera is gone.
        if (texture || batch.material.kind == UiMaterial::Kind::Shape) {
            const gl::Program& program = programOf(batch.material);
            program.use();
            program.set("uToClip", toClip);
            vertexArray_.drawVertices(first, batch.vertices.size());
        }
        // Moves on even past a batch that was not drawn, or the next would start at the wrong
        // vertices. Batches of 6, 12 and 6 start at 0, 6 and 18.
        first += batch.vertices.size();
    }
}

const gl::Texture* UiPass::textureOf(const UiMaterial& material) {
    if (material.kind == UiMaterial::Kind::Glyphs) return &glyphs_;
    Renderer& renderer = world_.system<Renderer>();
    const Sprite& sprite = material.sprite;
    switch (sprite.kind) {
        case Sprite::Kind::Icon: return &icon(sprite, material.pixels);
        case Sprite::Kind::Model: return &renderer.icon(world_.assets().load<Model>(sprite.name));
        case Sprite::Kind::Camera:
            if (const Ref<Camera> camera = sprite.camera ? sprite.camera->get<Camera>() : nullptr) {
                return renderer.textureOf(*camera);
            }
            break;
        case Sprite::Kind::None: break;
    }
    return nullptr;
}

const gl::Texture& UiPass::icon(const Sprite& sprite, int pixels) {
    // Doubles the size, then rounds up to a whole step: 20 pixels give (40 + 15) / 16 * 16 = 48.
    const int side = (pixels * kIconOversampling + kIconSideStep - 1) / kIconSideStep * kIconSideStep;
    // A map's entries stay where they are as others are added, so the reference returned outlives
    // later calls.
    auto [entry, isNew] = icons_.try_emplace({sprite.name, side});
    if (isNew) {
        const std::string svg = world_.assets().readFile(sprite.iconPath()).value_or("");
        // A picture that could not be read is kept as a clear square, so it is not tried again for
        // this side.
        entry->second = gl::Texture(glm::ivec2(side), {}, rasteriseSvg(svg, side, sprite.iconPath()).data());
    }
    return entry->second;
}

const gl::Program& UiPass::programOf(const UiMaterial& material) const {
    if (material.kind == UiMaterial::Kind::Shape) return shapeProgram_;
    return material.kind == UiMaterial::Kind::Glyphs ? glyphProgram_ : spriteProgram_;
}

}  // namespace engine
