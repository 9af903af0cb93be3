#pragma idle _Hue
uniform float _Hue;  // Turns around the colour wheel.

vec4 Shade() {
    vec4 color = Sample(_MainTex, vUv);
#ifndef IDLE
    // A turn about the grey axis, with smoothstep standing in for the dearer cosine.
    vec3 wave = abs(fract(_Hue - vec3(0.0, 1.0, 2.0) / 3.0) * 2.0 - 1.0);
    vec3 cosine = smoothstep(0.0, 1.0, wave);
    vec3 weight = (cosine - 7.0 / 27.0) / (cosine.x + cosine.y + cosine.z - 7.0 / 9.0);
    color.rgb = clamp(color.rgb * weight.x + color.brg * weight.y + color.gbr * weight.z, 0.0, color.a);
#endif
    return color * vColor;
}
