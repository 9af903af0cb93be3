#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

enum class BlendMode { Alpha, Additive, Opaque };

/// A shader and the values of its named properties. A material is a value: each renderer holds
/// its own copy, so changing one never changes another.
///
/// Every shader obeys "_MainTex", "_Color" and "_Alpha". A property that is not set is 0, except
/// for these: a texture is white with scale 1, "_Color" is white and "_Alpha" is 1.
class Material {
public:
    static constexpr std::string_view defaultShader = "Sprite";

    Material() = default;
    explicit Material(std::string_view shaderName, std::shared_ptr<Texture> texture = nullptr);

    /// The shader "Sewing/Toy" is the file shaders/Sewing/Toy.frag.
    std::string shader{defaultShader};
    BlendMode blend = BlendMode::Alpha;
    bool lit = false;  // Point lights brighten it.

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;
    /// A texture is sampled at uv * scale + offset.
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureScale(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view name) const;

    Color color() const { return GetColor("_Color"); }
    void setColor(const Color& value) { SetColor("_Color", value); }
    const std::shared_ptr<Texture>& mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> value) {
        SetTexture("_MainTex", std::move(value));
    }
    Vec2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void setMainTextureScale(Vec2 value) { SetTextureScale("_MainTex", value); }
    Vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void setMainTextureOffset(Vec2 value) { SetTextureOffset("_MainTex", value); }

    bool operator==(const Material&) const = default;
    /// Equal, or unlike only in the main texture's scale and offset, which can travel with the
    /// vertices instead.
    bool EqualButMainTiling(const Material& other) const;

private:
    /// Names are kept as hashes, so that setting and copying properties allocates nothing.
    struct Property {
        size_t nameHash = 0;
        Vec4 value{0, 0, 0, 0};  // For a texture: scale, then offset.
        std::shared_ptr<Texture> texture;

        bool operator==(const Property&) const = default;
    };

    const Property* Find(std::string_view name) const;
    Property& Obtain(std::string_view name);

    std::vector<Property> properties_;
};

}  // namespace Engine
