// Stands before every .frag file, which defines Shade. All colours here are premultiplied, but for
// those of a material's own properties. A uniform whose name starts with "_" is such a property;
// "_NameTiling" holds the scale and offset of the texture "_Name". "#pragma idle _A _B" names float
// properties at whose 0 the work within "#ifndef IDLE" changes nothing: while all are 0, the shader
// is drawn with IDLE defined.

precision highp float;

in vec2 vUv;       // With the main texture's scale and offset.
in vec2 vShapeUv;  // Without them.
in vec4 vColor;    // The vertex colour with "_Color" and "_Alpha".
in float vExtra;
in vec3 vWorld;
out vec4 outColor;

uniform sampler2D _MainTex;

vec4 Shade();

// Only the nearest mipmap is read, so lean towards the sharper one.
vec4 Sample(sampler2D source, vec2 uv) {
    return texture(source, uv, -0.4);
}

#ifdef LIGHTS
uniform vec4 uLightPlaces[LIGHTS];  // w is 1 / range squared.
uniform vec4 uLightColors[LIGHTS];
#endif
#ifdef FOG
uniform vec4 uFogColor;
uniform vec4 uFogPlane;  // Gives the fog's thickness at a point.
#endif

void main() {
    vec4 color = Shade();
#ifdef LIGHTS
    vec3 light = vec3(1.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 way = uLightPlaces[i].xyz - vWorld;
        float share = max(1.0 - dot(way, way) * uLightPlaces[i].w, 0.0);
        light += uLightColors[i].rgb * share * share;
    }
    color.rgb = min(color.rgb * light, color.a);
#endif
#ifdef FOG
    float thickness = clamp(dot(uFogPlane, vec4(vWorld, 1.0)), 0.0, 1.0);
    color.rgb = mix(color.rgb, uFogColor.rgb * color.a, thickness);
#endif
    outColor = color;
}

// Beads that run along a line, one to each repeat of its texture.
vec4 AddDots(vec4 color, vec4 dotColor, float offset) {
    vec2 place = vec2((fract(vUv.x + offset) - 0.5) * 8.0, vShapeUv.y * 2.0 - 1.0);
    float cover = (1.0 - smoothstep(0.2, 0.6, dot(place, place))) * dotColor.a;
    return vec4(mix(color.rgb, dotColor.rgb * color.a, cover), color.a);
}
