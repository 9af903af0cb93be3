// The texture holds the signed distance from the glyph's edge; vExtra is the level to fill above.

uniform float _Steepness;  // How fast the distance changes along u or v.

vec4 Shade() {
    float perPixel = length(dFdx(vUv)) * _Steepness;
    return vColor * clamp((texture(_MainTex, vUv).r - vExtra) / perPixel + 0.5, 0.0, 1.0);
}
