#version 300 es
// The vertex stage of every shader.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aExtra;
layout(location = 4) in vec2 aShapeUv;  // aUv without the main texture's scale and offset.

uniform mat4 uViewProjection;
uniform vec4 uTint;

out vec2 vUv;
out vec2 vShapeUv;
out vec4 vColor;
out float vExtra;
out vec3 vWorld;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vShapeUv = aShapeUv;
    vec4 color = aColor * uTint;
    vColor = vec4(color.rgb * color.a, color.a);
    vExtra = aExtra;
    vWorld = aPosition;
}
