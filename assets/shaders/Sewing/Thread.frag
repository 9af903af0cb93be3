// The texture runs along the thread; "_Alpha" fades it out.

vec4 Shade() {
    return Sample(_MainTex, vUv) * vColor;
}
