// Stands in for Sprite where there is no texture.

vec4 Shade() {
    return vColor;
}
