/*
 * Keeps a material's properties in a short list searched by name hash. Setters go through
 * `Obtain`, which adds a missing entry, while getters go through `Find` and fall back to a default
 * without adding anything. One entry's four numbers serve as a float, a colour or a texture's
 * scale and offset, so a name should be used for one kind only.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <functional>

namespace Engine {
namespace {

// Scale 1 and offset 0, so a texture set without any tiling is shown once, unshifted.
const Vec4 wholeTexture{1, 1, 0, 0};

size_t Hash(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

}  // namespace

Material::Material(std::string_view shaderName, std::shared_ptr<Texture> texture)
    : shader(shaderName) {
    if (texture) setMainTexture(std::move(texture));
}

const Material::Property* Material::Find(std::string_view name) const {
    // Spares a material without properties the hashing of the name.
    if (properties_.empty()) return nullptr;
    const auto found = std::ranges::find(properties_, Hash(name), &Property::nameHash);
    return found == properties_.end() ? nullptr : &*found;
}

// The reference points into the vector, so it holds only until another property is added.
Material::Property& Material::Obtain(std::string_view name) {
    const size_t hash = Hash(name);
    const auto found = std::ranges::find(properties_, hash, &Property::nameHash);
    if (found != properties_.end()) return *found;
    return properties_.emplace_back(Property{hash, wholeTexture, nullptr});
}

void Material::SetFloat(std::string_view name, float value) {
    Obtain(name).value.x = value;
}

float Material::GetFloat(std::string_view name) const {
    if (const Property* property = Find(name)) return property->value.x;
    // Nothing set yet: "_Alpha" reads as 1, any other name as 0.
    return name == "_Alpha" ? 1 : 0;
}

void Material::SetColor(std::string_view name, const Color& value) {
    Obtain(name).value = {value.r, value.g, value.b, value.a};
}

Color Material::GetColor(std::string_view name) const {
    const Property* property = Find(name);
    const Vec4 value = property ? property->value : Vec4(name == "_Color" ? 1.0f : 0.0f);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Obtain(name).texture = std::move(texture);
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view name) const {
    // Gives the returned reference something lasting to refer to when the property is missing.
    static const std::shared_ptr<Texture> none;
    const Property* property = Find(name);
    return property ? property->texture : none;
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    Vec4& value = Obtain(name).value;
    // Scale takes the first two numbers and leaves the offset alone: scale (2, 3) over offset
    // (0.5, 0) is stored as (2, 3, 0.5, 0).
    value = {scale.x, scale.y, value.z, value.w};
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    const Property* property = Find(name);
    return property ? Vec2(property->value) : Vec2(1, 1);
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    Vec4& value = Obtain(name).value;
    value = {value.x, value.y, offset.x, offset.y};
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const Property* property = Find(name);
    return property ? Vec2(property->value.z, property->value.w) : Vec2(0, 0);
}

// Entries are compared pairwise in the order they were first set, so the same properties set in
// another order count as unlike.
bool Material::EqualButMainTiling(const Material& other) const {
    static const size_t mainTexture = Hash("_MainTex");
    const auto alike = [](const Property& a, const Property& b) {
        if (a.nameHash == mainTexture && b.nameHash == mainTexture) return a.texture == b.texture;
        return a == b;
    };
    return shader == other.shader && blend == other.blend && lit == other.lit &&
           std::ranges::equal(properties_, other.properties_, alike);
}

}  // namespace Engine
