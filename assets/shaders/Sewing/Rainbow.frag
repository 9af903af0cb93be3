// One rainbow to each repeat of the main texture, which tints it. "_SecondTex" adds the twist of
// the yarn: its scale counts repeats to a rainbow.

uniform sampler2D _SecondTex;
uniform vec4 _SecondTexTiling;
uniform float _DotOffset;
uniform float _DottedLine;
uniform vec4 _DottedLineColor;

vec4 Shade() {
    vec3 rainbow = clamp(abs(fract(vUv.x + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    // Taking the scroll out again lets the colours run along yarn that lies still.
    vec2 twistUv = vec2(vUv.x - _DotOffset, vShapeUv.y) * _SecondTexTiling.xy + _SecondTexTiling.zw;
    vec4 color = Sample(_MainTex, vUv) * Sample(_SecondTex, twistUv);
    float across = vShapeUv.y * 2.0 - 1.0;
    color.rgb *= mix(vec3(0.25), vec3(1.0), rainbow) * (1.0 - 0.25 * across * across);
    return AddDots(color, vec4(_DottedLineColor.rgb, _DottedLineColor.a * _DottedLine), _DotOffset) * vColor;
}
