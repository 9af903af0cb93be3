// Cuts the share "_Cutout" off the needle: from its eye (v = 0), or from its point when inverted.

uniform float _Cutout;
uniform float _IsInverted;

vec4 Shade() {
    float along = mix(vShapeUv.y, 1.0 - vShapeUv.y, _IsInverted);
    float shown = clamp((along - _Cutout) / max(fwidth(along), 1e-5) + 0.5, 0.0, 1.0);
    return Sample(_MainTex, vUv) * vColor * shown;
}
