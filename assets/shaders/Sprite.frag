vec4 Shade() {
    return Sample(_MainTex, vUv) * vColor;
}
