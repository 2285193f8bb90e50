// Colours are stored for display; light adds up in their squares.
// SurfacePass defines LAMPS, the number of live lamps, and DETAIL.
#define PATTERNED (DETAIL >= 1)
#define LIGHT_PER_PIXEL (DETAIL >= 2)  // otherwise the item has one baked light all over
#define SHADOWED (DETAIL >= 3)

#include "facing.glsl"

const float kFalloff = 4.0;  // as in Lamp::strengthAt
const float kBounce = 0.2;   // the share of a lamp's light that reaches faces turned away from it
const vec3 kDirt = vec3(0.42, 0.39, 0.31);

in vec3 vOffset;
in vec2 vUv;
in vec4 vColor;
in vec3 vAccent;
in vec3 vShadow;
flat in vec4 vFinish;

uniform sampler2DArray uPatterns;
uniform sampler3D uBakedLight;
uniform sampler3D uBakedDirection;
uniform vec4 uVolumeScale;   // w: metres in front of a surface at which its light is looked up
uniform vec4 uVolumeOffset;  // w: the brightest light stored
uniform vec4 uLightHere;
uniform vec4 uDirectionHere;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec4 uHaze;  // w: 1 / its distance squared
uniform vec3 uRim;

out vec4 oColor;

float shadowOn(vec3 normal) {
    float bias = 0.0009 + 0.005 * (1.0 - normal.y);
    float hidden = 1.0 - texture(uShadowMap, vec3(vShadow.xy, vShadow.z - bias));
    vec2 aside = abs(vShadow.xy - 0.5);
    float inMap = clamp((0.5 - max(aside.x, aside.y)) * 12.0, 0.0, 1.0);
    // The light is nearly overhead, so only faces that look up can show a clean shadow.
    return hidden * inMap * uShadowStrength * clamp(normal.y * 2.5 - 1.0, 0.0, 1.0);
}

#if LAMPS > 0
uniform vec4 uLamps[LAMPS * 2];  // for each: place and 1 / range squared, colour
uniform vec4 uFirstCone;         // the others shine all round

vec3 liveLight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = uLamps[i * 2].xyz - vOffset;
        float squared = dot(toLamp, toLamp) + 1e-6;
        float metres = sqrt(squared);
        float reach = squared * uLamps[i * 2].w;
        float share = max(1.0 - reach, 0.0);
        if (i == 0) share *= clamp(uFirstCone.w - dot(uFirstCone.xyz, toLamp) / metres, 0.0, 1.0);
        float facing = max(dot(normal, toLamp) * (1.0 - kBounce) + kBounce * metres, 0.0);
        sum += uLamps[i * 2 + 1].rgb * (share * share * facing / (metres * (1.0 + kFalloff * reach)));
    }
    return sum;
}
#endif

void main() {
    float glow = vFinish.y;
    vec3 normal = faceNormal(vOffset);
    float rangeSquared = dot(vOffset, vOffset);
    vec3 toEye = -vOffset * inversesqrt(rangeSquared);

#if LIGHT_PER_PIXEL
    vec3 probe = (vOffset + normal * uVolumeScale.w) * uVolumeScale.xyz + uVolumeOffset.xyz;
    vec4 baked = texture(uBakedLight, probe);
    vec4 flow = texture(uBakedDirection, probe);
#else
    vec4 baked = uLightHere;
    vec4 flow = vec4(uDirectionHere.xyz, 0.5);
#endif
#if SHADOWED
    float unshadowed = 1.0 - shadowOn(normal);
#else
    float unshadowed = 1.0;
#endif
    float openness = baked.a;

#if PATTERNED
    vec3 pattern = texture(uPatterns, vec3(vUv, vFinish.x), -1.1).rgb;
    float dirt = min(vFinish.w * (pattern.b * (0.15 + 1.1 * flow.a) + 0.5 * (1.0 - openness)), 1.0);
    vec3 paint = mix(vColor.rgb, vAccent, pattern.g) * (pattern.r * 2.0) * mix(vec3(1.0), kDirt, dirt);
#else
    float dirt = 0.0;
    vec3 paint = vColor.rgb;
#endif

    // The mean direction to the baked lamps is short where they stand all around.
    vec3 lamps = baked.rgb * baked.rgb * uVolumeOffset.w;
    vec3 toLamps = flow.xyz * 2.0 - 1.0;
    float agreement = length(toLamps) + 1e-4;
    float facing = kBounce + (1.0 - kBounce) * (max(dot(normal, toLamps), 0.0) + 0.4 * (1.0 - agreement));
    vec3 light = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
    light = (light + uSunColor * max(dot(normal, uTowardsSun), 0.0)) * openness;
    // Lamps have shades: they pool on the floor and leave the ceiling dim.
    light += lamps * (facing * (0.4 + 0.6 * openness) * (0.9 + 0.55 * normal.y));
    light *= unshadowed;
#if LAMPS > 0
    light += liveLight(normal);
#endif

    vec3 toGlint = toLamps / agreement;
    vec3 glintColor = lamps * agreement;
#if !LIGHT_PER_PIXEL
    toGlint = normalize(toLamps + uTowardsSun * (uSunColor.g * 0.3) + 1e-4);
    glintColor += uSunColor * 0.4;
#endif
    vec3 halfway = toGlint + toEye;
    float glint = max(dot(normal, halfway), 0.0);
    glint *= glint / (dot(halfway, halfway) + 1e-6);
    glint *= glint, glint *= glint, glint *= glint, glint *= glint;
    float gloss = vFinish.z * (1.0 - dirt) * unshadowed;
    vec3 lit = paint * paint * light + glintColor * (glint * gloss * 0.3);

    // A shoulder, so that bright light whitens instead of clipping.
    vec3 color = sqrt(lit * inversesqrt(1.0 + lit * lit));
    color = mix(color, paint, glow);
#if !LIGHT_PER_PIXEL
    color += uRim * (0.12 + grazing(normal, toEye));
#endif
    float clear = exp2(-rangeSquared * uHaze.w * (1.0 - 0.6 * glow));
    oColor = vec4(mix(uHaze.rgb, color, clear), vColor.a);
}
