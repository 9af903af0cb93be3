/*
 * Turns GLSL resources into linked OpenGL programs and keeps one for each requested mix of shader
 * name, light count and fog. Obtain returns a kept variant or has Build assemble the sources, link
 * them and list the uniforms that materials feed. AddIdle may hang a second program on the first,
 * and Program::For chooses between the two by the material's values. Failures rise as
 * std::runtime_error to Obtain, which logs them and keeps the variant without a program. The GL
 * context must be current throughout, destructor included.
 */
#include "engine/render/gl/ShaderStore.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::string_view tilingEnding = "Tiling";
constexpr std::string_view idlePragma = "\n#pragma idle ";

std::string ReadSource(std::string_view file) {
    const std::string path = fmt::format("shaders/{}", file);
    if (auto source = Resources::Read(path)) return std::move(*source);
    throw std::runtime_error(path + " is missing");
}

/// Returns the compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    char complaint[1024] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
    // A shader that failed to compile is attached too: linking then fails, and Link reports the
    // complaints of both stages together.
    glAttachShader(program, shader);
    // This only marks the shader, which lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
    return complaint;
}

// The caller owns the returned program; on failure it is deleted here before the throw.
GLuint Link(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    std::string complaints = Attach(program, GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    char complaint[1024] = "";
    glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
    glDeleteProgram(program);
    throw std::runtime_error(complaints + complaint);
}

std::vector<Program::Property> FindProperties(GLuint program) {
    std::vector<Program::Property> properties;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below writes to the program in use, which stays in use afterwards.
    glUseProgram(program);
    unsigned lastUnit = 0;  // Unit 0 is the main texture's.
    for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
        char name[64] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
        Program::Property property{name, Program::Kind::Float, glGetUniformLocation(program, name)};
        // Uniforms without the underscore are not the material's; Build looks those up by name.
        // _MainTex needs no entry, as samplers start out at unit 0.
        if (!property.name.starts_with('_') || property.name == "_MainTex") continue;

        if (type == GL_SAMPLER_2D) {
            property.kind = Program::Kind::Texture;
            // Units follow the order of the active uniforms: the first texture here gets 1, the
            // next 2. The program remembers them, so they are set just once.
            property.unit = ++lastUnit;
            glUniform1i(property.location, static_cast<GLint>(property.unit));
        } else if (property.name.ends_with(tilingEnding)) {
            property.kind = Program::Kind::Tiling;
            property.name.resize(property.name.size() - tilingEnding.size());
        } else if (type == GL_FLOAT_VEC4) {
            property.kind = Program::Kind::Color;
        }
        properties.push_back(std::move(property));
    }
    return properties;
}

/// The names after the source's "#pragma idle".
std::vector<std::string> IdleProperties(const std::string& source) {
    const std::string text = '\n' + source;
    const size_t start = text.find(idlePragma);
    if (start == text.npos) return {};
    const size_t from = start + idlePragma.size();
    std::istringstream line(text.substr(from, text.find('\n', from) - from));
    std::vector<std::string> names;
    for (std::string name; line >> name;) names.push_back(std::move(name));
    return names;
}

Program Build(std::string_view shader, int lightCount, bool fog, bool idle) {
    const std::string source = ReadSource(fmt::format("{}.frag", shader));
    std::string fragment = "#version 300 es\n";
    if (lightCount > 0) fragment += fmt::format("#define LIGHTS {}\n", lightCount);
    if (fog) fragment += "#define FOG\n";
    if (idle) fragment += "#define IDLE\n";
    fragment += ReadSource("Common.glsl") + "#line 1\n" + source;

    const GLuint name = Link(ReadSource("Common.vert"), fragment);
    const auto find = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
    return {name,
            find("uViewProjection"),
            find("uTint"),
            find("uLightPlaces"),
            find("uLightColors"),
            find("uFogColor"),
            find("uFogPlane"),
            FindProperties(name),
            idle ? std::vector<std::string>() : IdleProperties(source),
            nullptr};
}

/// Builds the program that leaves out the work under IDLE, where the shader names its properties.
void AddIdle(Program& program, std::string_view shader, int lightCount, bool fog) {
    if (program.idleAtZero.empty()) return;
    for (const std::string& name : program.idleAtZero) {
        // A name that is no such property would keep the shader idle at all times.
        if (std::ranges::none_of(program.properties, [&](const Program::Property& property) {
                return property.name == name && property.kind == Program::Kind::Float;
            })) {
            throw std::runtime_error(name + " is no float property to be idle at");
        }
    }
    program.idle = std::make_unique<Program>(Build(shader, lightCount, fog, true));
}

}  // namespace

const Program& Program::For(const Material& material) const {
    const auto isZero = [&](const std::string& name) { return material.GetFloat(name) == 0; };
    // Without the test of idle, an empty idleAtZero would satisfy all_of and a null pointer would
    // be dereferenced. The comparison is exact: 0.001 in one property already selects the full
    // program.
    return idle && std::ranges::all_of(idleAtZero, isZero) ? *idle : *this;
}

ShaderStore::~ShaderStore() {
    // A program in use would only be marked for deletion, so none may be in use.
    glUseProgram(0);
    for (const Variant& variant : variants_) {
        // Failed variants have the name 0, which glDeleteProgram ignores.
        glDeleteProgram(variant.program.name);
        if (variant.program.idle) glDeleteProgram(variant.program.idle->name);
    }
}

const Program* ShaderStore::Obtain(std::string_view shader, int lightCount, bool fog) {
    auto variant = std::ranges::find_if(variants_, [&](const Variant& each) {
        return each.lightCount == lightCount && each.fog == fog && each.shader == shader;
    });
    if (variant == variants_.end()) {
        // The entry goes in before the build, so that a failure is remembered and not tried again.
        // Inserting at a deque's end leaves its elements in place, so pointers returned earlier
        // stay valid.
        variant = variants_.insert(variant, {std::string(shader), lightCount, fog, {}});
        try {
            variant->program = Build(shader, lightCount, fog, false);
            AddIdle(variant->program, shader, lightCount, fog);
        } catch (const std::runtime_error& error) {
            // It may have linked before its idle program failed.
            glDeleteProgram(std::exchange(variant->program, {}).name);
            Log::Error("The shader \"{}\" cannot be used: {}", shader, error.what());
        }
    }
    return variant->program.name != 0 ? &variant->program : nullptr;
}

}  // namespace Engine
