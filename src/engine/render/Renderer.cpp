/*
 * Builds the pipeline and the overlay on first use, making a hidden GL context if the program has
 * none, and draws either to the window or to an offscreen picture. prepare() may be called earlier
 * to start on the patterns, which pipeline() then takes over. A picture is drawn by startPicture()
 * and read back by finishPicture(), in that order. Pictures keep GL's order of rows, bottom first,
 * and are turned over when read or saved.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SurfacePass.h"
#include "engine/render/UiPass.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

/// The context lasts as long as the program and serves all its worlds.
void makeContextWithoutDisplay() {
    const auto require = [](bool done) {
        if (!done) throw std::runtime_error(concat("cannot draw without a display: ", SDL_GetError()));
    };
    require(SDL_VideoInit("offscreen") == 0);
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    require(window != nullptr);
    require(SDL_GL_CreateContext(window) != nullptr);
}

/// A software rasteriser takes and frees megabytes each frame; glibc would return them to the kernel each
/// time.
void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // Blocks under 32 MB come from the heap instead of a mapping of their own, and the heap
    // shrinks only once more than 256 MB lie free at its top.
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
#endif
}

void readyDriver() {
    // A context that is already current, such as a window's, is used as it is.
    if (!SDL_GL_GetCurrentContext()) makeContextWithoutDisplay();
    keepFreedMemory();
}

Picture readPicture(const gl::Target& target) {
    Picture picture{target.texture.size()};
    picture.rgba.resize(static_cast<size_t>(picture.size.x) * picture.size.y * kChannels);
    target.framebuffer.bind();
    // Waits until the drawing is done. Four bytes a pixel keep each row aligned as GL expects by
    // default, so no padding appears between rows.
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // GL holds an error until asked, so this may stem from the drawing before. It is logged and
    // the picture is still returned.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        log::error("drawing raised GL error ", error);
    return picture;
}

}  // namespace

// Counts y from the top, while row 0 is the bottom one. In a picture of 200 by 100, (3, 0) lies in
// row 99 and starts at byte (99 * 200 + 3) * 4 = 79212.
Color Picture::at(int x, int y) const {
    const auto channel = [&](int offset) {
        const auto row = static_cast<size_t>(size.y - 1 - y);
        return static_cast<float>(rgba.at((row * size.x + x) * kChannels + offset)) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::savePng(const std::filesystem::path& file) const {
    const auto rowBytes = static_cast<ptrdiff_t>(size.x) * kChannels;
    std::vector<std::uint8_t> topDown;
    topDown.reserve(rgba.size());
    for (ptrdiff_t y = size.y - 1; y >= 0; --y)
        topDown.insert(topDown.end(), rgba.begin() + y * rowBytes, rgba.begin() + (y + 1) * rowBytes);
    // The surface borrows the pixels without copying them, so topDown must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), size.x, size.y, 8 * kChannels,
                                           static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(concat("cannot write ", file.string(), ": ", SDL_GetError()));
}

RenderScene& RenderScene::of(const Component& component) {
    return component.world().system<Renderer>().scene();
}

Renderer::Renderer(World& world) : System(world), scene_(std::make_unique<RenderScene>()) {}

// Defined here because unique_ptr needs the complete types to destroy what it owns.
Renderer::~Renderer() = default;

Ref<Camera> Renderer::mainCamera() const {
    const auto& cameras = scene_->cameras;
    // Searched from the back, so the camera enabled last wins, and disabling it returns the view
    // to the one before. Null if all draw to textures or there are none.
    const auto last =
        std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* each) { return !each->drawsToTexture(); });
    return last == cameras.rend() ? nullptr : *last;
}

void Renderer::prepare() {
    if (pipeline_ || patternsAhead_) return;
    readyDriver();
    patternsAhead_ = std::make_unique<PatternsAhead>();
}

Pipeline& Renderer::pipeline() {
    if (!pipeline_) {
        readyDriver();
        // The exchange empties patternsAhead_, so the patterns are taken once. If prepare() was
        // not called, they are made on the spot.
        gl::Texture patterns =
            patternsAhead_ ? std::exchange(patternsAhead_, nullptr)->take() : makePatterns();
        pipeline_ = std::make_unique<Pipeline>(world(), *scene_, std::move(patterns));
        overlay_ = std::make_unique<UiPass>(world());
    }
    return *pipeline_;
}

void Renderer::draw() {
    // Must come before overlay_ is used, since the first call creates that too.
    Pipeline& passes = pipeline();
    passes.drawFrame(mainCamera().get(), *overlay_, gl::Framebuffer::window(world().display().size));
}

Picture Renderer::capture() {
    startPicture();
    return finishPicture();
}

void Renderer::startPicture() {
    Pipeline& passes = pipeline();
    passes.drawFrame(mainCamera().get(), *overlay_, passes.hiddenScreen().framebuffer);
}

// Reads the target at the size it was drawn, even if the display has changed since startPicture().
Picture Renderer::finishPicture() {
    return readPicture(pipeline().drawnHiddenScreen());
}

Picture Renderer::contactSheet(std::span<const Portrait> portraits) {
    constexpr int kWidth = 1600;
    constexpr int kLargestCell = 640;
    constexpr int kNumberPixels = 18;
    constexpr Color kPaper{0.2f, 0.24f, 0.27f};
    // An empty list counts as one, which avoids dividing by zero and gives a single blank cell.
    const int count = std::max(static_cast<int>(portraits.size()), 1);
    // Ten portraits give ceil(sqrt(15)) = 4 columns, 3 rows and cells of 400 pixels. A single one
    // would get 2 columns, so the count caps it at 1.
    const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(1.5 * count))));
    const int rows = (count + columns - 1) / columns;
    const int cell = std::min(kWidth / columns, kLargestCell);

    Studio& studio = pipeline().studio();
    const gl::Target sheet(glm::ivec2(columns, rows) * cell);
    gl::clear(kPaper.rgba());
    for (int i = 0; const Portrait& portrait : portraits) {
        // GL counts y from the bottom, so the first row gets the highest corner: in that sheet of
        // ten, index 0 goes to (0, 800) and index 5 to (400, 400).
        const glm::ivec2 corner = glm::ivec2(i % columns, rows - 1 - i / columns) * cell;
        studio.portray(portrait.model, portrait.view, sheet.framebuffer, corner, cell);
        // This also advances the loop, so it must follow the use of i for the corner; labels start
        // at 1.
        const Node number = parseYaml(concat("{text: '", ++i, "', material: {glow: 1}}"), "contact sheet");
        studio.portray(world().assets().loadInPlace<Model>(number), kZero, sheet.framebuffer,
                       corner + glm::ivec2(kNumberPixels / 2, cell - kNumberPixels * 3 / 2), kNumberPixels);
    }
    return readPicture(sheet);
}

// Does not build the pipeline, so one must exist by now.
const gl::Texture& Renderer::icon(const Asset<Model>& model) {
    return pipeline_->icon(model);
}

// Null before the first draw, when there is no pipeline yet.
const gl::Texture* Renderer::textureOf(const Camera& camera) const {
    return pipeline_ ? pipeline_->textureOf(camera) : nullptr;
}

void Renderer::sceneUnloaded() {
    if (pipeline_) pipeline_->forgetScene();
}

}  // namespace engine
