uniform float _Roundness;  // 1 shades a flat texture like a cord; 0 leaves it as it is.

vec4 Shade() {
    vec4 color = Sample(_MainTex, vUv) * vColor;
    float across = vShapeUv.y * 2.0 - 1.0;
    color.rgb *= 1.0 - 0.4 * _Roundness * across * across;
    return color;
}
