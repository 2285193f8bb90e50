#pragma once

// Private to the render folder: thin owners of OpenGL ES 3.0 objects. All need a current context.

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

namespace engine {
class Assets;
}

namespace engine::gl {

class Texture;

/// Owns one GL name.
class Handle {
public:
    using Create = void (*)(GLsizei, GLuint*);
    using Destroy = void (*)(GLsizei, const GLuint*);

    Handle() = default;
    Handle(Create create, Destroy destroy) : destroy_(destroy) { create(1, &id_); }
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id_, other.id_);
        std::swap(destroy_, other.destroy_);
        return *this;
    }
    ~Handle() {
        if (id_ != 0) destroy_(1, &id_);
    }

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
    Destroy destroy_ = nullptr;
};

/// The whole text of a program's two shaders.
struct ShaderSources {
    std::string vertex;
    std::string fragment;
};

/// The shader pair assets/shaders/<vertex>.vert and <fragment>.frag. The version line and high
/// precision are supplied, then `defines`, and a line `#include "file"` pulls in a neighbour. Throws with the
/// compiler's log. The setters act on the program in use.
class Program {
public:
    Program(const Assets& assets, std::string_view name) : Program(assets, name, name) {}
    Program(const Assets& assets, std::string_view vertex, std::string_view fragment,
            std::string_view defines = {});
    explicit Program(ShaderSources sources);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void use() const;
    void set(std::string_view uniform, int value) const;
    void set(std::string_view uniform, float value) const;
    void set(std::string_view uniform, glm::vec2 value) const;
    void set(std::string_view uniform, glm::vec3 value) const;
    void set(std::string_view uniform, glm::vec4 value) const;
    void set(std::string_view uniform, const glm::mat4& value) const;
    void set(std::string_view uniform, std::span<const glm::vec4> values) const;
    /// Binds the texture to the unit and points the sampler at it.
    void set(std::string_view sampler, int unit, const Texture& texture) const;

    const ShaderSources& sources() const { return sources_; }
    /// Each sampler's name and the unit that it reads now.
    std::vector<std::pair<std::string, int>> samplerUnits() const;

private:
    void build(std::string_view vertexName, std::string_view fragmentName);
    GLint location(std::string_view uniform) const;

    ShaderSources sources_;
    GLuint id_ = 0;
    std::vector<std::pair<std::string, GLint>> samplers_;  ///< and their locations
    mutable std::map<std::string, GLint, std::less<>> locations_;
};

enum class Format { Rgba, Red, Depth };

struct TextureSettings {
    Format format = Format::Rgba;
    GLenum target = GL_TEXTURE_2D;  ///< or GL_TEXTURE_2D_ARRAY, GL_TEXTURE_3D
    int depth = 1;                  ///< layers or slices
    bool smooth = true;
    bool repeat = false;
    bool mipmaps = false;      ///< filled by `Texture::buildMipmaps`, or level by level
    bool blendMipmaps = true;  ///< smoother, at twice the cost
    bool compare = false;      ///< a depth texture read through a shadow sampler

    bool operator==(const TextureSettings&) const = default;
};

/// What a texture is, but not what it holds.
struct TextureShape {
    glm::ivec2 size{0};
    TextureSettings settings;

    bool operator==(const TextureShape&) const = default;
};

/// Eight bits a channel; rows are tightly packed and row 0 is at v = 0.
class Texture {
public:
    Texture() = default;
    explicit Texture(glm::ivec2 size, const TextureSettings& settings = {}, const void* pixels = nullptr);

    void write(glm::ivec2 origin, glm::ivec2 size, const void* pixels);
    void write(glm::ivec3 origin, glm::ivec3 size, const void* pixels, int level = 0);
    void buildMipmaps();
    void bind(int unit) const;

    GLuint id() const { return handle_.id(); }
    glm::ivec2 size() const { return size_; }
    TextureShape shape() const { return {size_, settings_}; }

private:
    Handle handle_;
    glm::ivec2 size_{0};
    TextureSettings settings_;
};

/// The formats that a framebuffer draws into; without either, it is the window.
struct FramebufferShape {
    std::optional<Format> color;
    std::optional<Format> depth;

    bool operator==(const FramebufferShape&) const = default;
};

/// Textures to draw into. Either may be null; both outlive it.
class Framebuffer {
public:
    Framebuffer() = default;
    Framebuffer(const Texture* color, const Texture* depth);
    static Framebuffer window(glm::ivec2 size);

    /// Also sets the viewport to cover it.
    void bind() const;

private:
    Handle handle_;
    glm::ivec2 size_{0};
    FramebufferShape shape_;
};

/// A colour texture with the framebuffer that draws into it.
struct Target {
    Target() = default;
    explicit Target(glm::ivec2 size, const TextureSettings& settings = {})
        : texture(size, settings), framebuffer(&texture, nullptr) {}

    Texture texture;
    Framebuffer framebuffer;
};

/// One vertex input. GL_UNSIGNED_BYTE arrives in the shader as 0..1.
struct Attribute {
    GLuint location;
    GLint components;
    GLenum type;
    size_t offset;

    bool operator==(const Attribute&) const = default;
};

/// The inputs that one buffer of vertices feeds.
struct VertexLayout {
    size_t stride = 0;
    std::vector<Attribute> attributes;

    bool operator==(const VertexLayout&) const = default;
};

class Buffer {
public:
    Buffer() : handle_(glGenBuffers, glDeleteBuffers) {}

    /// Replaces the contents with a vector or span of vertices.
    template <class Range>
    void write(const Range& items, GLenum usage = GL_STREAM_DRAW) {
        writeBytes(std::as_bytes(std::span(items)), usage);
    }
    GLuint id() const { return handle_.id(); }

protected:
    void writeBytes(std::span<const std::byte> bytes, GLenum usage, GLenum target = GL_ARRAY_BUFFER);

private:
    Handle handle_;
};

/// 32-bit triangle indices.
class IndexBuffer : private Buffer {
public:
    void write(std::span<const uint32_t> indices, GLenum usage = GL_STREAM_DRAW);
    using Buffer::id;
};

/// Ties buffers, which outlive it, to a shader's inputs, and draws triangles from them.
class VertexArray {
public:
    VertexArray() : handle_(glGenVertexArrays, glDeleteVertexArrays) {}

    void attach(const Buffer& vertices, size_t stride, std::initializer_list<Attribute> attributes) {
        attach(vertices, {stride, attributes});
    }
    void attach(const Buffer& vertices, const VertexLayout& layout);
    void attach(const IndexBuffer& indices);
    void drawVertices(size_t first, size_t count) const;
    void drawIndices(size_t first, size_t count) const;

private:
    Handle handle_;
    std::vector<VertexLayout> layouts_;  ///< one for each buffer attached
};

enum class Blend { Off, Alpha, Premultiplied, Multiply, Lighten };
enum class Depth { Off, Test, TestAndWrite };

/// The fixed-function state of a pass. Every pass sets all of it, so none has to restore any.
struct State {
    Blend blend = Blend::Off;
    Depth depth = Depth::Off;
    bool cullBackFaces = false;
    bool writeColor = true;

    bool operator==(const State&) const = default;
};

/// Also switches the scissor test off.
void apply(const State& state);

/// Keeps drawing to the pixels from `low` up to `high`, until the next apply().
void scissor(glm::ivec2 low, glm::ivec2 high);

/// Clears the bound framebuffer's colour and depth, and leaves the state changed.
void clear(glm::vec4 color);

/// Covers the viewport; for programs whose vertex shader is "screen".
void drawScreen();

/// All by which a driver tells apart the machine code that it compiles for a draw, and nothing of what is
/// drawn: the shaders, the state, the formats drawn into, the textures read and the vertices' layout.
struct DrawShape {
    struct Read {
        std::string sampler;
        int unit;
        TextureShape texture;

        bool operator==(const Read&) const = default;
    };

    const Program* program = nullptr;
    std::vector<Read> reads;
    State state;
    FramebufferShape target;
    std::vector<VertexLayout> vertices;  ///< empty for drawScreen()
    bool indexed = false;

    bool operator==(const DrawShape&) const = default;
};

/// From now on, this thread's draws are noted, each shape once, and not made. `onNew` hears of each shape
/// as it is first noted.
void startNoting(std::function<void(const DrawShape&)> onNew = {});
/// Ends the noting and gives what was noted. The programs must outlive the shapes.
std::vector<DrawShape> stopNoting();
bool isNoting();

/// Makes a draw of that shape, of one triangle with no area, into a framebuffer of its own, in the context
/// current on this thread: the driver then has the machine code for it. In the context that noted the shape
/// its own program draws; in another, a copy, and the first must not be in use meanwhile.
void drawShape(const DrawShape& shape, bool inItsContext);

}  // namespace engine::gl
