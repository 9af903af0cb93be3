// Shows the share "_Cutout" of the needle from its eye (v = 0), or from its point when inverted.

uniform float _Cutout;
uniform float _IsInverted;

vec4 Shade() {
    float along = mix(vShapeUv.y, 1.0 - vShapeUv.y, _IsInverted);
    float shown = clamp((_Cutout - along) / max(fwidth(along), 1e-5) + 0.5, 0.0, 1.0);
    return Sample(_MainTex, vUv) * vColor * shown;
}
