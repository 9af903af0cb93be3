// A thread with beads of "_DottedLineColor" on it while "_DottedLine" is 1.

uniform float _DotOffset;
uniform float _DottedLine;
uniform vec4 _DottedLineColor;

vec4 Shade() {
    vec4 dotColor = vec4(_DottedLineColor.rgb, _DottedLineColor.a * _DottedLine);
    return AddDots(Sample(_MainTex, vUv), dotColor, _DotOffset) * vColor;
}
