// The beam of the main texture under the sparks of "_SecondTex", each scrolling by itself.

uniform sampler2D _SecondTex;
uniform vec4 _SecondTexTiling;
uniform float _DotOffset;
uniform vec4 _DottedLineColor;

vec4 Shade() {
    vec4 beam = Sample(_MainTex, vUv);
    vec4 sparks = Sample(_SecondTex, vShapeUv * _SecondTexTiling.xy + _SecondTexTiling.zw);
    return AddDots(sparks + beam * (1.0 - sparks.a), _DottedLineColor, _DotOffset) * vColor;
}
