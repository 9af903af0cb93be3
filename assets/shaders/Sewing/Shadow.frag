// A toy part's silhouette, already blurred, in "_Color".

vec4 Shade() {
    return vColor * texture(_MainTex, vUv).a;
}
