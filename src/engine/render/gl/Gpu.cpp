#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace Engine {
namespace {

Gpu* currentGpu = nullptr;

void DeclareAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // GL takes the offset into the bound buffer as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
}

void SetBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (mode == BlendMode::Additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void SetTiling(GLint location, const Material& material, std::string_view texture) {
    const Vec2 scale = material.GetTextureScale(texture);
    const Vec2 offset = material.GetTextureOffset(texture);
    glUniform4f(location, scale.x, scale.y, offset.x, offset.y);
}

}  // namespace

Gpu::Gpu() {
    if (currentGpu) throw std::logic_error("There is a frame renderer already");
    if (!glGetString(GL_VERSION)) throw std::runtime_error("No OpenGL ES context is current");
    currentGpu = this;

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(2, buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    DeclareAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DeclareAttribute(3, 1, GL_FLOAT, offsetof(Vertex, extra));
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    textures_.Forget(white_);
    glDeleteFramebuffers(1, &multisampled_.framebuffer);
    glDeleteRenderbuffers(1, &sampleBuffer_);
    glDeleteBuffers(2, buffers_.data());
    glDeleteVertexArrays(1, &vertexArray_);
    currentGpu = nullptr;
}

Gpu* Gpu::current() {
    return currentGpu;
}

Surface Gpu::SurfaceOf(const RenderTarget& target) {
    return {textures_.Obtain(target).framebuffer, {0, 0, target.width(), target.height()}};
}

Surface Gpu::Multisampled(int width, int height, int samples) {
    const Viewport area{0, 0, width, height};
    if (multisampled_.area == area && samples_ == samples) return multisampled_;
    multisampled_.area = area;
    samples_ = samples;
    if (sampleBuffer_ == 0) {
        glGenRenderbuffers(1, &sampleBuffer_);
        glGenFramebuffers(1, &multisampled_.framebuffer);
    }
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    glBindRenderbuffer(GL_RENDERBUFFER, sampleBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, most), GL_RGBA8, width,
                                     height);
    Bind(multisampled_);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              sampleBuffer_);
    return multisampled_;
}

void Gpu::Copy(const Surface& from, const Surface& to) {
    Bind(to);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    const auto [x, y, width, height] = from.area;
    glBlitFramebuffer(x, y, x + width, y + height, to.area.x, to.area.y, to.area.x + width,
                      to.area.y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Gpu::Read(const Surface& surface) {
    const auto [x, y, width, height] = surface.area;
    Bitmap picture(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    return picture;
}

void Gpu::Bind(const Surface& surface) {
    surface_ = surface;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.area.x, surface.area.y, surface.area.width, surface.area.height);
    SetClip(std::nullopt);
}

void Gpu::Clear(const Color& color) {
    if (!surface_.isWhole) SetClip(Vec4(0, 0, surface_.size()));
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    SetClip(std::nullopt);
}

void Gpu::SetClip(std::optional<Vec4> box) {
    if (!box) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec4 pixels(glm::round(*box));
    glEnable(GL_SCISSOR_TEST);
    glScissor(surface_.area.x + pixels.x, surface_.area.y + pixels.y,
              std::max(pixels.z - pixels.x, 0), std::max(pixels.w - pixels.y, 0));
}

void Gpu::Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
               const Texture* texture, const Material& material, bool solid) {
    const bool isFlat = !texture && material.shader == Material::defaultShader;
    const Program* program =
        shaders_.Obtain(isFlat ? std::string_view("Flat") : material.shader,
                        material.lit ? atmosphere.lightCount : 0, atmosphere.fog);
    if (!program) return;
    glUseProgram(program->name);
    SetUniforms(*program, material);
    if (!isFlat) BindTexture(0, texture);
    SetBlend(solid ? BlendMode::Opaque : material.blend);

    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Gpu::BindTexture(unsigned unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures_.Obtain(texture ? *texture : white_).name);
}

void Gpu::SetUniforms(const Program& program, const Material& material) {
    const Color tint = material.color();
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0].x);
    glUniform4f(program.tint, tint.r, tint.g, tint.b,
                std::clamp(tint.a * material.GetFloat("_Alpha"), 0.0f, 1.0f));
    SetTiling(program.mainTexTiling, material, "_MainTex");
    if (program.lightPlaces >= 0) {
        glUniform4fv(program.lightPlaces, atmosphere.lightCount, &atmosphere.lightPlaces[0].x);
        glUniform4fv(program.lightColors, atmosphere.lightCount, &atmosphere.lightColors[0].x);
    }
    if (program.fogPlane >= 0) {
        // What is added to the picture fades away in fog, and must not add the fog again.
        const Vec4 color = material.blend == BlendMode::Additive ? Vec4(0) : atmosphere.fogColor;
        glUniform4fv(program.fogColor, 1, &color.x);
        glUniform4fv(program.fogPlane, 1, &atmosphere.fogPlane.x);
    }
    for (const auto& [name, kind, location, unit] : program.properties) {
        switch (kind) {
            case Program::Kind::Float: glUniform1f(location, material.GetFloat(name)); break;
            case Program::Kind::Texture: BindTexture(unit, material.GetTexture(name).get()); break;
            case Program::Kind::Tiling: SetTiling(location, material, name); break;
            case Program::Kind::Color:
                const Color color = material.GetColor(name);
                glUniform4f(location, color.r, color.g, color.b, color.a);
                break;
        }
    }
}

}  // namespace Engine
