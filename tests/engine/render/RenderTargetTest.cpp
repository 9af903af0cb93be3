/*
 * Checks the storage format chosen for a render target from the wanted format and the GPU's
 * extension string alone.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/render/gl/TextureStore.h"

namespace Engine {
namespace {

TEST(RenderTarget, HalfFloatsFallBackToBytesOnAGpuThatCannotDrawThem) {
    // Either color_buffer extension is enough for half floats. The texture extensions only let a
    // shader read them, so they give bytes, and wanted bytes stay bytes whatever the GPU offers.
    const struct {
        TargetFormat wanted;
        const char* extensions;
        GLenum storage;
    } cases[] = {
        {TargetFormat::HalfFloats, "GL_OES_vertex_array_object GL_EXT_color_buffer_half_float",
         GL_RGBA16F},
        {TargetFormat::HalfFloats, "GL_EXT_color_buffer_float", GL_RGBA16F},
        {TargetFormat::HalfFloats, "GL_OES_texture_half_float GL_OES_texture_float", GL_RGBA8},
        {TargetFormat::HalfFloats, "", GL_RGBA8},
        {TargetFormat::Bytes, "GL_EXT_color_buffer_float", GL_RGBA8},
    };
    for (const auto& [wanted, extensions, storage] : cases) {
        EXPECT_EQ(TargetStorage(wanted, extensions), storage) << extensions;
    }
}

}  // namespace
}  // namespace Engine
