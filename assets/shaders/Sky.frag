uniform vec4 _TopColor;
uniform vec4 _BottomColor;

vec4 Shade() {
    return Sample(_MainTex, vUv) * vec4(mix(_BottomColor.rgb, _TopColor.rgb, vShapeUv.y), 1.0) * vColor;
}
