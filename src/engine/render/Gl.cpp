/*
 * Wraps OpenGL ES objects and draw calls, and keeps a record for each thread of the program,
 * state, target and textures last set through the wrappers. While noting is on, the draw calls
 * turn that record into a DrawShape instead of drawing; drawShape() can then make a tiny draw of
 * the same shape, for which the driver has to compile. Whatever a draw depends on should therefore
 * be set through these wrappers, since a direct GL call would leave the record behind.
 */
#include "engine/render/Gl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/assets/Assets.h"

namespace engine::gl {
namespace {

// Has to open the source, as no code may stand before #version. The precisions are needed because
// GLSL ES gives fragment shaders no default for floats, nor any shader one for 3D, array and
// shadow samplers.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
    "precision highp sampler2DArray;\nprecision highp sampler3D;\nprecision highp sampler2DShadow;\n";
constexpr GLsizei kLogLength = 4096;
constexpr int kTextureUnits = 16;

/// What the wrappers last set on this thread, for noting a draw.
struct Current {
    const Program* program = nullptr;
    State state;
    FramebufferShape target;
    int unit = 0;
    std::array<TextureShape, kTextureUnits> textures;
};
thread_local Current current;
// No value means that draws are made; an empty list means that noting is on and nothing has been
// drawn yet. Being kept per thread, it leaves helper threads free to draw meanwhile.
thread_local std::optional<std::vector<DrawShape>> noted;
thread_local std::function<void(const DrawShape&)> onNewShape;

void bindTexture(GLenum target, GLuint id, const TextureShape& shape) {
    glBindTexture(target, id);
    if (current.unit < kTextureUnits) current.textures[static_cast<size_t>(current.unit)] = shape;
}

/// A driver tells textures apart by their formats and filters, and by whether each side is a power of two.
TextureShape asTheDriverSeesIt(TextureShape texture) {
    // Keeps 1, 2 and 4, turns larger powers of two into 4 and the rest into 3: 256 gives 4 and 300
    // gives 3. Sides of 512 and 1024 thus count as the same shape, and drawShape() gets by with
    // tiny textures.
    const auto side = [](int length) {
        return std::has_single_bit(static_cast<unsigned>(length)) ? std::min(length, 4) : 3;
    };
    texture.size = {side(texture.size.x), side(texture.size.y)};
    texture.settings.depth = side(texture.settings.depth);
    return texture;
}

/// Returns whether the draw is only noted.
bool noteDraw(const std::vector<VertexLayout>& vertices, bool indexed) {
    if (!noted) return false;
    DrawShape shape{.program = current.program,
                    .state = current.state,
                    .target = current.target,
                    .vertices = vertices,
                    .indexed = indexed};
    if (current.program) {
        for (auto& [sampler, unit] : current.program->samplerUnits()) {
            // A unit beyond the record gets an empty shape, which drawShape() leaves out.
            const bool known = unit >= 0 && unit < kTextureUnits;
            shape.reads.push_back(
                {std::move(sampler), unit,
                 known ? asTheDriverSeesIt(current.textures[static_cast<size_t>(unit)]) : TextureShape{}});
        }
    }
    // A shape seen before is neither added nor reported again, but its draw is still held back.
    if (std::ranges::find(*noted, shape) != noted->end()) return true;
    noted->push_back(std::move(shape));
    // The reference lasts until the next shape is added, so a receiver that keeps the shape longer
    // has to copy it.
    if (onNewShape) onNewShape(noted->back());
    return true;
}

bool isSampler(GLenum type) {
    switch (type) {
        case GL_SAMPLER_2D:
        case GL_SAMPLER_3D:
        case GL_SAMPLER_CUBE:
        case GL_SAMPLER_2D_SHADOW:
        case GL_SAMPLER_2D_ARRAY:
        case GL_SAMPLER_2D_ARRAY_SHADOW:
        case GL_SAMPLER_CUBE_SHADOW:
        case GL_INT_SAMPLER_2D:
        case GL_INT_SAMPLER_3D:
        case GL_INT_SAMPLER_CUBE:
        case GL_INT_SAMPLER_2D_ARRAY:
        case GL_UNSIGNED_INT_SAMPLER_2D:
        case GL_UNSIGNED_INT_SAMPLER_3D:
        case GL_UNSIGNED_INT_SAMPLER_CUBE:
        case GL_UNSIGNED_INT_SAMPLER_2D_ARRAY: return true;
        default: return false;
    }
}

// Pastes included files in place, however deeply nested, so files must not include each other in a
// circle. An include is recognised only at the very start of a line.
std::string readShader(const Assets& assets, std::string_view file) {
    const auto text = assets.readFile(concat("shaders/", file));
    if (!text) throw std::runtime_error(concat("the shader ", file, " is missing"));
    constexpr std::string_view kInclude = "#include \"";
    std::string source;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // With depth.glsl as the name, the prefix takes 10 characters and the closing quote is at
        // 20, which leaves the name's 10. Other lines get back the line break that getline()
        // dropped.
        source += line.starts_with(kInclude)
                      ? readShader(assets, line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))
                      : line + '\n';
    }
    return source;
}

/// Returns whether it compiled; if not, `log` tells why.
bool attachShader(GLuint program, GLenum stage, const std::string& source,
                  std::array<char, kLogLength>& log) {
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, kLogLength, nullptr, log.data());
    glAttachShader(program, shader);
    // This only marks the shader; it lives on while attached to the program, so deleting the
    // program is enough to free it, even after a failure.
    glDeleteShader(shader);
    return compiled != 0;
}

struct Layout {
    GLenum internal;
    GLenum channels;
};

Layout layoutOf(Format format) {
    switch (format) {
        case Format::Red: return {GL_R8, GL_RED};
        case Format::Depth: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT};
        case Format::Rgba: break;
    }
    return {GL_RGBA8, GL_RGBA};
}

void setEnabled(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

// The sources are kept with preamble, defines and includes worked in, so that drawShape() can
// build the program again in another context.
Program::Program(const Assets& assets, std::string_view vertex, std::string_view fragment,
                 std::string_view defines)
    : sources_{concat(kPreamble, defines, readShader(assets, concat(vertex, ".vert"))),
               concat(kPreamble, defines, readShader(assets, concat(fragment, ".frag")))},
      id_(glCreateProgram()) {
    build(concat("shaders/", vertex, ".vert"), concat("shaders/", fragment, ".frag"));
}

Program::Program(ShaderSources sources) : sources_(std::move(sources)), id_(glCreateProgram()) {
    build("the vertex shader", "the fragment shader");
}

void Program::build(std::string_view vertexName, std::string_view fragmentName) {
    std::array<char, kLogLength> log{};
    const auto fail = [&](std::string_view name) {
        // When a constructor throws, its destructor does not run, so the program has to be deleted
        // here.
        glDeleteProgram(id_);
        throw std::runtime_error(concat(name, ": ", log.data()));
    };
    if (!attachShader(id_, GL_VERTEX_SHADER, sources_.vertex, log)) fail(vertexName);
    if (!attachShader(id_, GL_FRAGMENT_SHADER, sources_.fragment, log)) fail(fragmentName);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(id_, kLogLength, nullptr, log.data());
        fail(fragmentName);
    }
    GLint uniforms = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &uniforms);
    for (GLuint index = 0; index < static_cast<GLuint>(uniforms); ++index) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, index, kLogLength, nullptr, &size, &type, log.data());
        if (isSampler(type)) samplers_.emplace_back(log.data(), glGetUniformLocation(id_, log.data()));
    }
}

// Noted shapes point at their program too, so it has to outlive them.
Program::~Program() {
    if (current.program == this) current.program = nullptr;
    glDeleteProgram(id_);
}

void Program::use() const {
    current.program = this;
    glUseProgram(id_);
}

std::vector<std::pair<std::string, int>> Program::samplerUnits() const {
    std::vector<std::pair<std::string, int>> units;
    for (const auto& [name, place] : samplers_) {
        GLint unit = 0;
        glGetUniformiv(id_, place, &unit);
        units.emplace_back(name, unit);
    }
    return units;
}

// An unknown name is remembered as well, as -1, and GL ignores a value set there. A shader may
// therefore lack a uniform that is offered to it.
GLint Program::location(std::string_view uniform) const {
    if (const auto known = locations_.find(uniform); known != locations_.end()) return known->second;
    const std::string name(uniform);
    return locations_[name] = glGetUniformLocation(id_, name.c_str());
}

// The glUniform calls write to the program in use, whichever that is, so use() has to come before
// this and the other set() calls.
void Program::set(std::string_view uniform, int value) const {
    glUniform1i(location(uniform), value);
}

void Program::set(std::string_view uniform, float value) const {
    glUniform1f(location(uniform), value);
}

void Program::set(std::string_view uniform, glm::vec2 value) const {
    glUniform2fv(location(uniform), 1, &value.x);
}

void Program::set(std::string_view uniform, glm::vec3 value) const {
    glUniform3fv(location(uniform), 1, &value.x);
}

void Program::set(std::string_view uniform, glm::vec4 value) const {
    glUniform4fv(location(uniform), 1, &value.x);
}

void Program::set(std::string_view uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::set(std::string_view uniform, std::span<const glm::vec4> values) const {
    if (!values.empty()) glUniform4fv(location(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::set(std::string_view sampler, int unit, const Texture& texture) const {
    // Leaves this unit active, so a texture made or written afterwards would take this one's
    // place.
    texture.bind(unit);
    set(sampler, unit);
}

Texture::Texture(glm::ivec2 size, const TextureSettings& settings, const void* pixels)
    : handle_(glGenTextures, glDeleteTextures), size_(size), settings_(settings) {
    const GLenum target = settings.target;
    // The chain goes down to a single pixel: a longer side of 256 or 300 gives 9 levels.
    const auto levels = static_cast<GLsizei>(
        settings.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1);
    bindTexture(target, id(), shape());
    if (target == GL_TEXTURE_2D) {
        glTexStorage2D(target, levels, layoutOf(settings.format).internal, size.x, size.y);
    } else {
        glTexStorage3D(target, levels, layoutOf(settings.format).internal, size.x, size.y, settings.depth);
    }
    const GLint filter = settings.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    const GLint mipmapFilter = settings.blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, settings.mipmaps ? mipmapFilter : filter);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(target, wrap, settings.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (settings.compare) glTexParameteri(target, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    if (!pixels) return;
    // Fills the largest level; the smaller ones wait for buildMipmaps() or a write() to each.
    write(glm::ivec3(0), {size, settings.depth}, pixels);
}

void Texture::write(glm::ivec2 origin, glm::ivec2 size, const void* pixels) {
    write(glm::ivec3(origin, 0), glm::ivec3(size, 1), pixels);
}

void Texture::write(glm::ivec3 origin, glm::ivec3 size, const void* pixels, int level) {
    const GLenum channels = layoutOf(settings_.format).channels;
    bindTexture(settings_.target, id(), shape());
    // Rows are packed tightly. By default GL starts each row on a multiple of 4 bytes, so a
    // one-channel image 5 pixels wide would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (settings_.target == GL_TEXTURE_2D) {
        glTexSubImage2D(GL_TEXTURE_2D, level, origin.x, origin.y, size.x, size.y, channels, GL_UNSIGNED_BYTE,
                        pixels);
    } else {
        glTexSubImage3D(settings_.target, level, origin.x, origin.y, origin.z, size.x, size.y, size.z,
                        channels, GL_UNSIGNED_BYTE, pixels);
    }
}

void Texture::buildMipmaps() {
    bindTexture(settings_.target, id(), shape());
    glGenerateMipmap(settings_.target);
}

void Texture::bind(int unit) const {
    // The unit has to be made active and recorded before the bind, which goes to the active unit.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    current.unit = unit;
    bindTexture(settings_.target, id(), shape());
}

// At least one attachment is needed; the colour gives the size when there are both. The
// framebuffer stays bound afterwards, and shape_ records the formats for noted draws.
Framebuffer::Framebuffer(const Texture* color, const Texture* depth)
    : handle_(glGenFramebuffers, glDeleteFramebuffers), size_((color ? color : depth)->size()) {
    if (color) shape_.color = color->shape().settings.format;
    if (depth) shape_.depth = depth->shape().settings.format;
    bind();
    if (color) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->id(), 0);
    if (depth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth->id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(concat("cannot draw into a texture of ", size_.x, "x", size_.y));
}

Framebuffer Framebuffer::window(glm::ivec2 size) {
    Framebuffer window;
    window.size_ = size;
    return window;
}

void Framebuffer::bind() const {
    current.target = shape_;
    glBindFramebuffer(GL_FRAMEBUFFER, handle_.id());
    glViewport(0, 0, size_.x, size_.y);
}

void Buffer::writeBytes(std::span<const std::byte> bytes, GLenum usage, GLenum target) {
    // This replaces the whole store, so a buffer may grow or shrink from one write to the next.
    glBindBuffer(target, id());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void IndexBuffer::write(std::span<const uint32_t> indices, GLenum usage) {
    glBindVertexArray(0);  // the index binding belongs to the bound array
    writeBytes(std::as_bytes(indices), usage, GL_ELEMENT_ARRAY_BUFFER);
}

void VertexArray::attach(const Buffer& vertices, const VertexLayout& layout) {
    glBindVertexArray(handle_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.id());
    for (const Attribute& attribute : layout.attributes) {
        glEnableVertexAttribArray(attribute.location);
        // The array remembers the buffer bound at this moment. Bytes are normalised, so 255
        // reaches the shader as 1.0, while other types arrive unscaled.
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type,
                              attribute.type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(layout.stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
    // As in GL, an input reads the buffer attached to it last.
    for (VertexLayout& earlier : layouts_) {
        // When location 0 is attached again, it is struck from the older layout, and a layout left
        // with nothing is dropped below. Otherwise an input would be listed twice, and noted
        // shapes would differ from what is drawn.
        std::erase_if(earlier.attributes, [&](const Attribute& old) {
            return std::ranges::any_of(layout.attributes,
                                       [&](const Attribute& now) { return now.location == old.location; });
        });
    }
    std::erase_if(layouts_, [](const VertexLayout& earlier) { return earlier.attributes.empty(); });
    layouts_.push_back(layout);
}

void VertexArray::attach(const IndexBuffer& indices) {
    glBindVertexArray(handle_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.id());
}

void VertexArray::drawVertices(size_t first, size_t count) const {
    if (noteDraw(layouts_, false)) return;
    glBindVertexArray(handle_.id());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

void VertexArray::drawIndices(size_t first, size_t count) const {
    if (noteDraw(layouts_, true)) return;
    glBindVertexArray(handle_.id());
    // GL wants the start in bytes, whereas first counts indices of 4 bytes: 300 becomes 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(uint32_t)));
}

// Sets the whole state each time, so that a pass inherits nothing from the one before. It also
// turns the scissor off, so scissor() has to follow it.
void apply(const State& state) {
    current.state = state;
    setEnabled(GL_BLEND, state.blend != Blend::Off);
    if (state.blend == Blend::Multiply) {
        // Multiplies the target by the source, 0.8 by 0.5 leaving 0.4, and keeps the target's
        // alpha.
        glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    } else if (state.blend == Blend::Lighten) {
        // Adds the source to what it leaves of the target: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
        // 0.75, so the sum does not pass 1.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE);
    } else {
        // Blend::Alpha scales the source colour by its alpha; otherwise the colour is taken as
        // already multiplied. The alphas themselves combine so that 0.5 over 0.5 gives 0.75.
        glBlendFuncSeparate(state.blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA,
                            GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    setEnabled(GL_DEPTH_TEST, state.depth != Depth::Off);
    glDepthMask(state.depth == Depth::TestAndWrite);
    glColorMask(state.writeColor, state.writeColor, state.writeColor, state.writeColor);
    glDepthFunc(GL_LEQUAL);
    setEnabled(GL_CULL_FACE, state.cullBackFaces);
    glFrontFace(GL_CW);  // the world is left-handed
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

void scissor(glm::ivec2 low, glm::ivec2 high) {
    glEnable(GL_SCISSOR_TEST);
    // GL takes a corner and a size: from (10, 20) to (50, 40) makes 40 by 20.
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void clear(glm::vec4 color) {
    // Clearing obeys the colour mask, the depth mask and the scissor, so these are opened first.
    // The state stays applied afterwards.
    apply({.depth = Depth::TestAndWrite});
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Draws one triangle without attributes, so the vertex shader has to work out its corners from the
// vertex number.
void drawScreen() {
    if (noteDraw({}, false)) return;
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void startNoting(std::function<void(const DrawShape&)> onNew) {
    noted.emplace();
    onNewShape = std::move(onNew);
}

std::vector<DrawShape> stopNoting() {
    std::vector<DrawShape> shapes = std::move(noted).value_or(std::vector<DrawShape>{});
    // Moving from an optional leaves it holding a value, which would still count as noting.
    noted.reset();
    onNewShape = {};
    return shapes;
}

bool isNoting() {
    return noted.has_value();
}

// Rebuilds the shape from the smallest objects that match it and draws one triangle. The thread
// must not be noting, or that draw would be noted rather than made.
void drawShape(const DrawShape& shape, bool inItsContext) {
    if (!shape.program) return;
    const std::optional<Program> copy =
        inItsContext ? std::nullopt : std::optional<Program>(std::in_place, shape.program->sources());
    const Program& program = copy ? *copy : *shape.program;
    // Making a texture binds it, so the framebuffer's come first.
    const auto attachment = [](std::optional<Format> format) {
        return format
                   ? std::optional<Texture>(std::in_place, glm::ivec2(1), TextureSettings{.format = *format})
                   : std::nullopt;
    };
    const std::optional<Texture> color = attachment(shape.target.color);
    const std::optional<Texture> depth = attachment(shape.target.depth);
    const Framebuffer target = color || depth
                                   ? Framebuffer(color ? &*color : nullptr, depth ? &*depth : nullptr)
                                   : Framebuffer::window(glm::ivec2(1));
    target.bind();
    // A sampler on a unit out of reach reads nothing.
    const auto readsAny = [](const DrawShape::Read& read) { return read.texture.size.x > 0; };
    // These are made before any is set on its unit, as making one binds it to the active unit and
    // could displace another already in place.
    std::vector<Texture> textures;
    for (const DrawShape::Read& read : shape.reads)
        if (readsAny(read)) textures.emplace_back(read.texture.size, read.texture.settings);
    program.use();
    // Walks the textures in the order they were made, which works because both loops skip the same
    // reads.
    auto texture = textures.begin();
    for (const DrawShape::Read& read : shape.reads)
        if (readsAny(read)) program.set(read.sampler, read.unit, *texture++);

    constexpr std::array<uint32_t, 3> kCorners{0, 1, 2};
    std::vector<Buffer> buffers(shape.vertices.size());
    VertexArray array;
    for (size_t i = 0; i < buffers.size(); ++i) {
        // Room for three vertices, so a stride of 20 takes 60 bytes. The values stay zero, as a
        // shape records the layout and not the contents.
        buffers[i].write(std::vector<std::byte>(shape.vertices[i].stride * kCorners.size()));
        array.attach(buffers[i], shape.vertices[i]);
    }
    IndexBuffer indices;
    if (shape.indexed) {
        indices.write(kCorners);
        array.attach(indices);
    }
    apply(shape.state);
    if (shape.vertices.empty()) {
        drawScreen();
    } else if (shape.indexed) {
        array.drawIndices(0, kCorners.size());
    } else {
        array.drawVertices(0, kCorners.size());
    }
}

}  // namespace engine::gl
