#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace Engine {

/// A linked shader. A location is -1 where the shader has no such uniform.
struct Program {
    enum class Kind { Float, Color, Texture, Tiling };

    /// A uniform that a material feeds.
    struct Property {
        std::string name;
        Kind kind = Kind::Float;
        int location = -1;
        unsigned unit = 0;  // Of a texture.
    };

    unsigned name = 0;
    int viewProjection = -1, tint = -1;
    int lightPlaces = -1, lightColors = -1, fogColor = -1, fogPlane = -1;
    std::vector<Property> properties;
    /// The float properties at whose 0 the shader may be idle, and the program that is.
    std::vector<std::string> idleAtZero;
    std::unique_ptr<Program> idle;

    /// The idle program where the material leaves all of `idleAtZero` at 0, else this one.
    const Program& For(const Material& material) const;
};

/// Builds the shaders in the resource store as they are first needed, each with or without lights
/// and fog, and idle as well where the shader says how, so that a pixel pays only for what is on.
class ShaderStore {
public:
    ShaderStore() = default;
    ShaderStore(const ShaderStore&) = delete;
    ShaderStore& operator=(const ShaderStore&) = delete;
    ~ShaderStore();

    /// Null for a shader that is missing or does not compile, which is logged once.
    const Program* Obtain(std::string_view shader, int lightCount, bool fog);

private:
    struct Variant {
        std::string shader;
        int lightCount;
        bool fog;
        Program program;
    };

    std::deque<Variant> variants_;
};

}  // namespace Engine
