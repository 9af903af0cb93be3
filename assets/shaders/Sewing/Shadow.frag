// The main texture's silhouette, blurred, in "_Color". The shape may reach beyond the texture.

uniform float _BlurU;  // The blur's width, as shares of the texture's width and height.
uniform float _BlurV;

float Cover(vec2 uv, float level) {
    vec2 inside = clamp(min(uv, 1.0 - uv) / vec2(_BlurU, _BlurV) + 0.5, 0.0, 1.0);
    return textureLod(_MainTex, uv, level).a * inside.x * inside.y;
}

vec4 Shade() {
    float level = log2(float(textureSize(_MainTex, 0).x) * _BlurU);
    // Two readings half a texel apart hide the grid of so coarse a mipmap.
    vec2 apart = 0.25 * vec2(_BlurU, _BlurV);
    return vColor * 0.5 * (Cover(vUv - apart, level) + Cover(vUv + apart, level));
}
