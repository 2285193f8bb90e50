#include "engine/render/Gl.h"

#include <bit>
#include <sstream>
#include <stdexcept>

#include "engine/assets/Assets.h"

namespace engine::gl {
namespace {

constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
    "precision highp sampler2DArray;\nprecision highp sampler3D;\nprecision highp sampler2DShadow;\n";
constexpr GLsizei kLogLength = 4096;

std::string readShader(const Assets& assets, std::string_view file) {
    const auto text = assets.readFile(concat("shaders/", file));
    if (!text) throw std::runtime_error(concat("the shader ", file, " is missing"));
    constexpr std::string_view kInclude = "#include \"";
    std::string source;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        source += line.starts_with(kInclude)
                      ? readShader(assets, line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))
                      : line + '\n';
    }
    return source;
}

void attachShader(GLuint program, GLenum stage, const Assets& assets, const std::string& file,
                  std::string_view defines) {
    const std::string source = concat(kPreamble, defines, readShader(assets, file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, kLogLength> log{};
    glGetShaderInfoLog(shader, kLogLength, nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(concat("shaders/", file, ": ", log.data()));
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

Program::Program(const Assets& assets, std::string_view vertex, std::string_view fragment,
                 std::string_view defines)
    : id_(glCreateProgram()) {
    attachShader(id_, GL_VERTEX_SHADER, assets, concat(vertex, ".vert"), defines);
    attachShader(id_, GL_FRAGMENT_SHADER, assets, concat(fragment, ".frag"), defines);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, kLogLength> log{};
    glGetProgramInfoLog(id_, kLogLength, nullptr, log.data());
    throw std::runtime_error(concat("shaders/", fragment, ".frag: ", log.data()));
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::use() const {
    glUseProgram(id_);
}

GLint Program::location(std::string_view uniform) const {
    if (const auto known = locations_.find(uniform); known != locations_.end()) return known->second;
    const std::string name(uniform);
    return locations_[name] = glGetUniformLocation(id_, name.c_str());
}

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
    texture.bind(unit);
    set(sampler, unit);
}

Texture::Texture(glm::ivec2 size, const TextureSettings& settings, const void* pixels)
    : handle_(glGenTextures, glDeleteTextures), size_(size), settings_(settings) {
    const GLenum target = settings.target;
    const auto levels = static_cast<GLsizei>(
        settings.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1);
    glBindTexture(target, id());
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
    write(glm::ivec3(0), {size, settings.depth}, pixels);
    if (settings.mipmaps) buildMipmaps();
}

void Texture::write(glm::ivec2 origin, glm::ivec2 size, const void* pixels) {
    write(glm::ivec3(origin, 0), glm::ivec3(size, 1), pixels);
}

void Texture::write(glm::ivec3 origin, glm::ivec3 size, const void* pixels) {
    const GLenum channels = layoutOf(settings_.format).channels;
    glBindTexture(settings_.target, id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (settings_.target == GL_TEXTURE_2D) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, channels, GL_UNSIGNED_BYTE,
                        pixels);
    } else {
        glTexSubImage3D(settings_.target, 0, origin.x, origin.y, origin.z, size.x, size.y, size.z, channels,
                        GL_UNSIGNED_BYTE, pixels);
    }
}

void Texture::buildMipmaps() {
    glBindTexture(settings_.target, id());
    glGenerateMipmap(settings_.target);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(settings_.target, id());
}

Framebuffer::Framebuffer(const Texture* color, const Texture* depth)
    : handle_(glGenFramebuffers, glDeleteFramebuffers), size_((color ? color : depth)->size()) {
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
    glBindFramebuffer(GL_FRAMEBUFFER, handle_.id());
    glViewport(0, 0, size_.x, size_.y);
}

void Buffer::writeBytes(std::span<const std::byte> bytes, GLenum usage, GLenum target) {
    glBindBuffer(target, id());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void IndexBuffer::write(std::span<const uint32_t> indices, GLenum usage) {
    glBindVertexArray(0);  // the index binding belongs to the bound array
    writeBytes(std::as_bytes(indices), usage, GL_ELEMENT_ARRAY_BUFFER);
}

void VertexArray::attach(const Buffer& vertices, size_t stride, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(handle_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.id());
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type,
                              attribute.type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void VertexArray::attach(const IndexBuffer& indices) {
    glBindVertexArray(handle_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.id());
}

void VertexArray::drawVertices(size_t first, size_t count) const {
    glBindVertexArray(handle_.id());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

void VertexArray::drawIndices(size_t first, size_t count) const {
    glBindVertexArray(handle_.id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(uint32_t)));
}

void apply(const State& state) {
    setEnabled(GL_BLEND, state.blend != Blend::Off);
    if (state.blend == Blend::Multiply) {
        glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    } else if (state.blend == Blend::Lighten) {
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE);
    } else {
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
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void clear(glm::vec4 color) {
    apply({.depth = Depth::TestAndWrite});
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void drawScreen() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl
