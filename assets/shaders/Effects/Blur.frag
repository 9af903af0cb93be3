// One direction of a Gaussian blur of what is brighter than "_Threshold".

uniform vec4 _Step;
uniform float _Threshold;

vec3 Bright(float steps) {
    vec3 color = texture(_MainTex, vUv + _Step.xy * steps).rgb;
    float brightness = dot(color, vec3(0.3, 0.59, 0.11));
    return color * smoothstep(_Threshold - 0.1, _Threshold + 0.1, brightness);
}

vec4 Shade() {
    return vec4(Bright(0.0) * 0.22 + (Bright(-1.0) + Bright(1.0)) * 0.19 +
                (Bright(-2.0) + Bright(2.0)) * 0.13 + (Bright(-3.0) + Bright(3.0)) * 0.07, 1.0);
}
