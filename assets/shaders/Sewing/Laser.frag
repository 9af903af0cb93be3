// A white core in a glow of "_Color". Both textures scroll by themselves and make the glow flicker.

uniform sampler2D _SecondTex;
uniform vec4 _SecondTexTiling;
uniform float _DotOffset;
uniform vec4 _DottedLineColor;

vec4 Shade() {
    vec2 secondUv = vShapeUv * _SecondTexTiling.xy + _SecondTexTiling.zw;
    float energy = 0.5 * (Sample(_MainTex, vUv).g + Sample(_SecondTex, secondUv).g);
    float inside = 1.0 - abs(vShapeUv.y * 2.0 - 1.0);
    float glow = smoothstep(0.0, 0.7, inside * (0.6 + 0.4 * energy));
    float core = smoothstep(0.65, 0.95, inside * (0.85 + 0.15 * energy));
    return AddDots(mix(vColor * glow, vec4(vColor.a), core), _DottedLineColor, _DotOffset);
}
