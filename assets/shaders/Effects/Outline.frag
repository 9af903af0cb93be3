// A rim of "_Radius" around the shape in the texture's alpha.

uniform vec4 _Radius;

float Across(float x, float y) {
    vec2 way = vec2(x, y) * _Radius.xy;
    return texture(_MainTex, vUv + way).a + texture(_MainTex, vUv - way).a;
}

vec4 Shade() {
    float near = Across(1.0, 0.0) + Across(0.866, 0.5) + Across(0.5, 0.866) + Across(0.0, 1.0) +
                 Across(-0.5, 0.866) + Across(-0.866, 0.5);
    return vColor * min(near * 0.5, 1.0) * (1.0 - texture(_MainTex, vUv).a);
}
