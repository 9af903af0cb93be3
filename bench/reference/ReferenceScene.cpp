/*
 * Draws a fixed load of full-screen blended textures. CreateScene leaves the program in use and
 * blending on, and DrawScene sets neither again. It therefore needs the same context, with that
 * state untouched.
 */
#include "ReferenceScene.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace Reference {
namespace {

constexpr int layerCount = 5;

// No vertex buffer is needed: ids 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), which the
// last line stretches to -1 to 1.
constexpr const char* vertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D layer;
in vec2 uv;
out vec4 color;
void main() { color = texture(layer, uv); })";

GLuint layers[layerCount];

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

void CreateScene() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertexShader);
    Attach(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    glUseProgram(program);

    std::vector<std::uint32_t> pixels(width * height);
    // The 518400 pixels end at 0x8047E8FF, so counting up never reaches the top byte, which is
    // alpha on a little-endian machine.
    std::iota(pixels.begin(), pixels.end(), 0x80400000);  // Half clear, and never black.
    glGenTextures(layerCount, layers);
    for (const GLuint layer : layers) {
        glBindTexture(GL_TEXTURE_2D, layer);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        // The default filter expects mipmaps. With only level 0 uploaded, the texture would be
        // incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // OpenGL keeps an error until it is asked for, so one check covers the calls above. A shader
    // that fails to compile shows here too, because the program then cannot link or be used.
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("Cannot make the reference scene");
}

void DrawScene() {
    glClear(GL_COLOR_BUFFER_BIT);
    for (const GLuint layer : layers) {
        glBindTexture(GL_TEXTURE_2D, layer);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

}  // namespace Reference
