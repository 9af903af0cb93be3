#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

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
};

/// Builds the shaders in the resource store as they are first needed, each with or without lights
/// and fog, so that a pixel pays only for what is on.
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
