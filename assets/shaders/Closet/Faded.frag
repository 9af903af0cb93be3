// A toy that has lost most of its colour, as if it had been washed too often.
vec4 Shade() {
    vec4 color = Sample(_MainTex, vUv);
    float light = dot(color.rgb, vec3(0.3, 0.59, 0.11));
    vec3 linen = mix(vec3(0.3, 0.22, 0.34) * color.a, vec3(0.98, 0.95, 0.96) * color.a, light / max(color.a, 0.001));
    return vec4(mix(linen, color.rgb, 0.22), color.a) * vColor;
}
