/*
 * Collects draws as commands and hands them to OpenGL ES together on Submit. Draw works out which
 * pixels a draw can touch and uses that box to join it to an earlier command of equal state, where
 * the changed order cannot show. Each command keeps the view, clip and atmosphere that held when
 * it was drawn, while all share one vertex list. Bind, Clear, Copy and Read submit what waits
 * before they would change or read its surface. Only one instance may exist at a time, and it
 * needs a current context.
 */
#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

Gpu* currentGpu = nullptr;

// A draw looks this far back for one that it may join.
constexpr size_t commandsSearched = 48;
constexpr float huge = std::numeric_limits<float>::max();
constexpr float snapMargin = 1.0f / 16;  // In pixels.
// Up to this many texels to a pixel, a mipmapped read takes the finest level, however it rounds.
constexpr float texelsPerPixelOfTheTopLevel = 1.25f;
// A software renderer starts on the pixels only once flushed. Once draws for about this many
// surfaces of pixels wait, they are handed over while the main thread sets up the rest; each flush
// costs a pass over the surface, and one that comes early leaves the rest to wait alone.
constexpr float surfacesWorthAFlush = 1.25f;
const Material plain;

// Boxes hold their low corner in x and y and their high one in z and w. The comparisons are
// strict, so boxes that share just an edge do not overlap.
bool Overlap(Vec4 a, Vec4 b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// GL takes an offset into the bound buffer as a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DeclareAttribute(GLuint index, GLint count, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    // Bytes are normalised to the range from 0 to 1; floats pass as they are.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, stride,
                          BufferOffset(offset));
}

void SetBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (mode == BlendMode::Additive) {
        // Adds the colour but leaves the alpha of the surface as it was.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Expects colours already multiplied by their alpha.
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
    // The vertex array and both buffers stay bound from here on; Submit fills the buffers without
    // binding them again.
    glBindVertexArray(vertexArray_);
    glGenBuffers(2, buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    constexpr GLsizei stride = sizeof(TiledVertex);
    DeclareAttribute(0, 3, GL_FLOAT, stride, offsetof(TiledVertex, position));
    DeclareAttribute(1, 2, GL_FLOAT, stride, offsetof(TiledVertex, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, stride, offsetof(TiledVertex, color));
    DeclareAttribute(3, 1, GL_FLOAT, stride, offsetof(TiledVertex, extra));
    DeclareAttribute(4, 2, GL_FLOAT, stride, offsetof(TiledVertex, shapeUv));
    glDisable(GL_DITHER);

    glGenSamplers(2, topLevelSamplers_.data());
    for (const TextureWrap wrap : {TextureWrap::Clamp, TextureWrap::Repeat}) {
        // The value of the wrap mode is the index of its sampler, here and in Execute.
        const GLuint sampler = topLevelSamplers_[static_cast<size_t>(wrap)];
        const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // A minifying filter without a mipmap mode reads the finest level only, which is the point
        // of these samplers.
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, mode);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, mode);
    }
}

Gpu::~Gpu() {
    // When members are destroyed, after this body, there is no current Gpu any more, so the
    // destructor of this texture would not remove it from the store.
    textures_.Forget(white_);
    glDeleteFramebuffers(1, &multisampled_.framebuffer);
    glDeleteRenderbuffers(1, &sampleBuffer_);
    glDeleteBuffers(2, buffers_.data());
    glDeleteSamplers(2, topLevelSamplers_.data());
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
    // Compares with the samples that were asked for, not with what the driver allowed. A request
    // above its limit thus still finds its buffer again instead of making a new one each time.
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
    // The renderbuffer is attached to whichever draw framebuffer is bound, so binding comes first.
    Bind(multisampled_);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              sampleBuffer_);
    return multisampled_;
}

void Gpu::Copy(const Surface& from, const Surface& to) {
    // The source must hold all its draws before it is read. It also leaves nothing waiting, so the
    // Bind that follows cannot return early and really binds the target in GL.
    Submit();
    Bind(to);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    const auto [x, y, width, height] = from.area;
    // From a multisampled framebuffer, this blit also resolves the samples.
    glBlitFramebuffer(x, y, x + width, y + height, to.area.x, to.area.y, to.area.x + width,
                      to.area.y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Gpu::Read(const Surface& surface) {
    Submit();
    const auto [x, y, width, height] = surface.area;
    Bitmap picture(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    return picture;
}

void Gpu::Bind(const Surface& surface) {
    clip_.reset();
    // What waits may join the overlays', or lie under them.
    if (surface.framebuffer == surface_.framebuffer && surface.area == surface_.area &&
        (pendingClear_ || commandCount_ > 0)) {
        // The test above ignores this flag, yet Submit reads it for a clear that still waits, so
        // the newer value is taken over.
        surface_.isWhole = surface.isWhole;
        return;
    }
    // What waits belongs to the old surface and must go out before surface_ changes.
    Submit();
    surface_ = surface;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.area.x, surface.area.y, surface.area.width, surface.area.height);
    clip_.reset();
}

void Gpu::Clear(const Color& color) {
    // Draws from before the clear are still carried out. A clear that waits alone is simply
    // replaced, and the new one waits too, since a draw that covers the surface may make it
    // needless.
    if (commandCount_ > 0) Submit();
    pendingClear_ = color;
    clip_.reset();
}

// The box is in pixels from the surface's lower left corner. It holds for later draws until the
// next Bind or Clear.
void Gpu::SetClip(std::optional<Vec4> box) {
    clip_ = box;
}

void Gpu::Submit() {
    if (!pendingClear_ && commandCount_ == 0) return;
    // A target made meanwhile may have bound its own framebuffer.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface_.framebuffer);
    glViewport(surface_.area.x, surface_.area.y, surface_.area.width, surface_.area.height);
    // Turns two corners into a corner and a size, moved to where the surface lies. For a surface
    // at x 100, a clip from 10.4 to 50.6 rounds to 10 and 51 and becomes x 110 with a width of 41.
    const auto scissor = [this](const std::optional<Vec4>& box) {
        if (!box) return glDisable(GL_SCISSOR_TEST);
        const glm::ivec4 pixels(glm::round(*box));
        glEnable(GL_SCISSOR_TEST);
        glScissor(surface_.area.x + pixels.x, surface_.area.y + pixels.y,
                  std::max(pixels.z - pixels.x, 0), std::max(pixels.w - pixels.y, 0));
    };
    if (const auto color = std::exchange(pendingClear_, std::nullopt)) {
        // glClear ignores the viewport but obeys the scissor, so a surface that is only part of
        // its framebuffer needs one to spare the rest.
        scissor(surface_.isWhole ? std::nullopt : std::optional(Vec4(0, 0, surface_.size())));
        // Multiplied by alpha, as blending expects of what is on the surface.
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    indices_.clear();
    // Joined draws lie scattered through the vertices, so the indices are strung together command
    // by command. The loop below counts along in the same order to find where each command starts.
    for (size_t i = 0; i < commandCount_; ++i) {
        indices_.insert(indices_.end(), commands_[i].indices.begin(), commands_[i].indices.end());
    }
    if (commandCount_ > 0) {
        glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(vertices_))),
                     vertices_.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices_))),
                     indices_.data(), GL_STREAM_DRAW);
    }
    size_t firstIndex = 0;
    const float flushArea = surfacesWorthAFlush * surface_.size().x * surface_.size().y;
    float queued = 0;
    bool flushed = false;
    for (size_t i = 0; i < commandCount_; ++i) {
        const Command& command = commands_[i];
        // The check comes before the command is counted, so a flush always has a draw after it.
        // With three draws of the full surface, 2 surfaces wait before the third, which is above
        // 1.25, and the flush comes there.
        if (!flushed && queued >= flushArea) {
            glFlush();
            flushed = true;
        }
        queued += PixelsOf(command.box);
        scissor(command.clip);
        Execute(command, firstIndex);
        firstIndex += command.indices.size();
    }
    glDisable(GL_SCISSOR_TEST);
    Forget();
}

void Gpu::Forget() {
    // Dropping a material may destroy a texture, whose destructor calls Submit. With the count at
    // 0 and the clear already taken by the caller, that inner call returns at once.
    const size_t count = std::exchange(commandCount_, 0);
    vertices_.clear();
    // Lets go of the textures, keeping the room.
    for (size_t i = 0; i < count; ++i) {
        commands_[i].material = plain;
        commands_[i].texture = nullptr;
    }
}

// Cuts the box to the surface first, so an unbounded box counts as the whole surface and one
// outside it as nothing.
float Gpu::PixelsOf(Vec4 box) const {
    const Vec2 low = glm::max(Vec2(box), Vec2(0)),
               high = glm::min(Vec2(box.z, box.w), surface_.size());
    return std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f);
}

bool Gpu::ReadsTopLevel(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                        const TextureStore::Entry* texture, const Material& material) const {
    // With a single level there is no mipmap to avoid.
    if (!texture || texture->levels <= 1) return false;
    const Vec2 texels = Vec2(texture->size) * material.mainTextureScale();
    std::optional<float> depth;  // Of every corner, as w; else the view is in perspective.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array<Vec2, 3> pixel, texel;
        for (size_t k = 0; k < 3; ++k) {
            const Vertex& vertex = vertices[indices[i + k]];
            const Vec4 clip = viewProjection * Vec4(vertex.position, 1);
            if (!depth) depth = clip.w;
            // With the same w at every corner, texture coordinates change evenly across a
            // triangle, so one pair of steps describes all of it. The negated test also turns away
            // a w that is not a number.
            if (!(clip.w > 0) || std::abs(clip.w - *depth) > 1e-5f * *depth) return false;
            // Maps -1 to 0 and 1 to the full size of the surface.
            pixel[k] = (Vec2(clip) / clip.w + 1.0f) * surface_.size() / 2.0f;
            texel[k] = vertex.uv * texels;
        }
        const Vec2 p1 = pixel[1] - pixel[0], p2 = pixel[2] - pixel[0];
        const Vec2 t1 = texel[1] - texel[0], t2 = texel[2] - texel[0];
        // This and the two steps below solve for texels per pixel. If the edges (10, 0) and (0,
        // 10) in pixels match (20, 0) and (0, 20) in texels, the area is 100 and the steps are (2,
        // 0) and (0, 2), too coarse for the limit of 1.25.
        const float area = Cross(p1, p2);
        if (std::abs(area) < 1e-6f) continue;  // Too thin for the middle of any pixel.
        // How far the texture moves for a step of a pixel rightwards, and one upwards.
        const Vec2 alongX = (t1 * p2.y - t2 * p1.y) / area;
        const Vec2 alongY = (t2 * p1.x - t1 * p2.x) / area;
        constexpr float most = texelsPerPixelOfTheTopLevel * texelsPerPixelOfTheTopLevel;
        // Compares squared lengths, which saves the roots.
        if (std::max(glm::dot(alongX, alongX), glm::dot(alongY, alongY)) > most) return false;
    }
    return true;
}

bool Gpu::Covers(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                 const Material& material, bool opaque) const {
    static constexpr uint32_t quad[] = {0, 1, 2, 0, 2, 3};
    // Only an opaque, unclipped quad of the default shader qualifies, and only with its corners in
    // order around it, as the edge tests below walk them that way.
    if (!opaque || clip_ || material.shader != Material::defaultShader || vertices.size() != 4 ||
        !std::ranges::equal(indices, quad)) {
        return false;
    }
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < 4; ++i) {
        const Vec4 clip = viewProjection * Vec4(vertices[i].position, 1);
        // A corner nearer than the near plane or past the far one is cut off, pixels and all.
        if (!(clip.w > 0) || !(std::abs(clip.z) <= clip.w)) return false;
        corners[i] = (Vec2(clip) / clip.w + 1.0f) * surface_.size() / 2.0f;
    }
    // Convex, and with each corner of the surface on the inner side of every edge.
    const Vec2 size = surface_.size();
    // Its sign tells which way round the corners run. Multiplying by it lets the same tests serve
    // both directions, such as for a mirrored quad.
    const float turn = Cross(corners[1] - corners[0], corners[2] - corners[1]);
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 from = corners[i], edge = corners[(i + 1) % 4] - from;
        if (!(Cross(edge, corners[(i + 2) % 4] - corners[(i + 1) % 4]) * turn > 0)) return false;
        for (const Vec2& corner : {Vec2(0), Vec2(size.x, 0), size, Vec2(0, size.y)}) {
            // A surface corner exactly on an edge gives 0 and still counts as covered, so a quad
            // that just fits the surface passes.
            if (Cross(edge, corner - from) * turn < 0) return false;
        }
    }
    return true;
}

Vec4 Gpu::BoxOf(std::span<const Vertex> vertices) const {
    Vec4 box{huge, huge, -huge, -huge};
    for (const Vertex& vertex : vertices) {
        const Vec4 clip = viewProjection * Vec4(vertex.position, 1);
        // A corner at or behind the eye has no place on the surface, so the draw is taken to touch
        // everything.
        if (!(clip.w > 0)) {
            box = {-huge, -huge, huge, huge};
            break;
        }
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * surface_.size() / 2.0f;
        box = {glm::min(Vec2(box), pixel), glm::max(Vec2(box.z, box.w), pixel)};
    }
    // The margin outgrows where the rasterizer snaps a corner to; a pixel is drawn only where its
    // middle is covered, so boxes that merely touch share no pixel.
    box += Vec4(-snapMargin, -snapMargin, snapMargin, snapMargin);
    if (clip_) {
        // Rounded as in Submit, so that the box matches the pixels that the scissor lets through.
        const Vec4 scissor = glm::round(*clip_);
        box = {glm::max(Vec2(box), Vec2(scissor)),
               glm::min(Vec2(box.z, box.w), Vec2(scissor.z, scissor.w))};
    }
    return box;
}

void Gpu::Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
               const Texture* texture, const Material& material, bool solid) {
    const bool isFlat = !texture && material.shader == Material::defaultShader;
    const Program* program =
        shaders_.Obtain(isFlat ? std::string_view("Flat") : material.shader,
                        material.lit ? atmosphere.lightCount : 0, atmosphere.fog);
    // Comes before anything waiting is dropped, so a draw that cannot happen changes nothing.
    if (!program || indices.empty()) return;
    program = &program->For(material);
    const bool opaque = solid || material.blend == BlendMode::Opaque;
    if (Covers(vertices, indices, material, opaque)) {
        // Nothing beneath a covering draw will be seen, so the clear and all waiting draws are
        // dropped. The clear goes first, as Forget may lead to a Submit that would carry it out.
        // Both must come before the draw adds its vertices, which Forget would erase.
        pendingClear_.reset();
        Forget();
    }

    const Vec4 box = BoxOf(vertices);

    const TextureStore::Entry* stored = texture ? &textures_.Obtain(*texture) : nullptr;
    const unsigned textureName = stored ? stored->name : 0;
    const bool readsTopLevel = ReadsTopLevel(vertices, indices, stored, material);
    const auto first = static_cast<uint32_t>(vertices_.size());
    const Vec4 region = stored ? stored->region : Vec4(0, 0, 1, 1);
    // The stored picture may fill just a region of its GL texture, with its corner in x and y and
    // its size in z and w. With a corner at 0.5 and a size of 0.25, a u of 1 becomes 0.75.
    const Vec2 scale = material.mainTextureScale() * Vec2(region.z, region.w);
    const Vec2 offset = material.mainTextureOffset() * Vec2(region.z, region.w) + Vec2(region);
    for (const Vertex& vertex : vertices) {
        // The main tiling is worked into the vertices here, which is why draws that differ only in
        // it can share a command. The untouched coordinates go along as the last field.
        vertices_.push_back(
            {vertex.position, vertex.uv * scale + offset, vertex.color, vertex.extra, vertex.uv});
    }
    const auto join = [&](Command& command) {
        // A draw counts its indices from its own first vertex, and the shared list needs them
        // shifted by what it already held.
        for (const uint32_t index : indices) command.indices.push_back(first + index);
        command.box = {glm::min(Vec2(command.box), Vec2(box)),
                       glm::max(Vec2(command.box.z, command.box.w), Vec2(box.z, box.w))};
        // One draw that needs mipmaps makes the whole command read them.
        command.readsTopLevel = command.readsTopLevel && readsTopLevel;
    };
    const auto sharesState = [&](const Command& command) {
        return command.program == program && command.textureName == textureName &&
               command.opaque == opaque && command.clip == clip_ &&
               command.viewProjection == viewProjection && command.atmosphere == atmosphere &&
               command.material.EqualButMainTiling(material);
    };
    // The draw may move back past those that it does not touch, and an earlier one of its state
    // forward past those that do not touch that one, to the last that the draw touches.
    const size_t searched = commandCount_ - std::min(commandCount_, commandsSearched);
    std::optional<size_t> lastTouched;
    // Goes from the newest command back. Say A has this draw's state, B after it has another, and
    // the draw overlaps B: A may move behind B and take the draw in, but only if A and B do not
    // overlap.
    for (size_t i = commandCount_; i-- > searched;) {
        if (sharesState(commands_[i])) {
            // If the draw touched nothing newer, the command stays where it is, the range to check
            // is empty and the draw joins it in place.
            const size_t to = lastTouched.value_or(i);
            const auto from = commands_.begin() + static_cast<std::ptrdiff_t>(i);
            const auto end = commands_.begin() + static_cast<std::ptrdiff_t>(to) + 1;
            if (std::none_of(from + 1, end, [&](const Command& between) {
                    return Overlap(between.box, from->box);
                })) {
                // Moves the command to the end of the range and the ones between a place forward,
                // keeping their order.
                std::rotate(from, from + 1, end);
                return join(commands_[to]);
            }
        }
        // Noted only after the attempt to join, so overlapping a command of the same state is no
        // obstacle: the new indices follow its own and are drawn over them.
        if (!lastTouched && Overlap(commands_[i].box, box)) lastTouched = i;
    }

    // Counted only once complete: replacing a material may free a texture, which draws what waits.
    if (commandCount_ == commands_.size()) commands_.emplace_back();
    // Slots beyond the count are left from earlier rounds and used again with the room of their
    // index lists.
    Command& command = commands_[commandCount_];
    command.program = program;
    command.texture = texture;
    command.textureName = textureName;
    command.material = material;
    command.opaque = opaque;
    command.clip = clip_;
    command.viewProjection = viewProjection;
    command.atmosphere = atmosphere;
    command.box = box;
    // A reused slot still holds the indices of its last use.
    command.indices.clear();
    // The join below combines this with the draw's own answer, which thus decides alone for the
    // first draw.
    command.readsTopLevel = true;
    join(command);
    ++commandCount_;
}

void Gpu::Execute(const Command& command, size_t firstIndex) {
    glUseProgram(command.program->name);
    SetUniforms(command);
    // An untextured draw of the default shader runs the Flat program and needs no texture. Another
    // shader without one gets the white texture from BindTexture.
    if (command.texture || command.material.shader != Material::defaultShader)
        BindTexture(0, command.texture);
    // The flag is never set without a texture, as ReadsTopLevel refuses a null one, so the pointer
    // can be followed here.
    const unsigned sampler =
        command.readsTopLevel ? topLevelSamplers_[static_cast<size_t>(command.texture->wrap())] : 0;
    // A bound sampler overrides the filter and wrap of the texture itself, and 0 gives them back.
    // It is bound only on a change, as it outlasts the command.
    if (sampler != boundSampler_) {
        glBindSampler(0, sampler);
        boundSampler_ = sampler;
    }
    SetBlend(command.opaque ? BlendMode::Opaque : command.material.blend);
    // The offset is in bytes: a command that starts at index 6 reads from byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indices.size()), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
}

void Gpu::BindTexture(unsigned unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures_.Obtain(texture ? *texture : white_).name);
}

void Gpu::SetUniforms(const Command& command) {
    const Program& program = *command.program;
    const Material& material = command.material;
    const Atmosphere& atmosphere = command.atmosphere;
    const Color tint = material.color();
    // Both glm and GL store matrices by column, so the 16 floats go over without transposing.
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &command.viewProjection[0].x);
    glUniform4f(program.tint, tint.r, tint.g, tint.b,
                std::clamp(tint.a * material.GetFloat("_Alpha"), 0.0f, 1.0f));
    // A uniform that the program does not have is at -1, so the arrays are sent only where they
    // are read.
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
    // The program lists which properties it reads, and the values come from the material kept in
    // the command, so each kind needs its own call.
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
