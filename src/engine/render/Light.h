#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {

enum class LightKind { Point, Spot, Directional };
constexpr auto enumNames(LightKind) {
    return std::array{"point", "spot", "directional"};
}

/// Spot and directional lights shine along their object's z. One directional light counts: it reaches
/// everywhere, indoors too, so keep it a dim fill.
///
///     Light: {baked: true, color: lamplight, intensity: 2, range: 8}            # 0.3 m below its fitting
///     Light: {kind: spot, spotAngle: 45, intensity: 3, range: 18}               # a torch
///     Light: {kind: directional, color: moon, intensity: 0.25}
class Light : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color;
    float intensity = 1.0f;   ///< 1 shows a surface close by in about its own colour
    float range = 8.0f;       ///< metres at which nothing is left
    float spotAngle = 60.0f;  ///< degrees across the whole cone
    /// For lamps that stay as they are, bar being switched now and then. Any number of them cost nothing to
    /// draw, and baked renderers block them. Of the other point and spot lights, each thing drawn gets the
    /// four that matter most, through walls too; of them one can be a spot.
    bool baked = false;
    float flicker = 0.0f;  ///< 0..1: the share of its intensity that wavers; not for a baked one
    FIELDS(kind, color, intensity, range, spotAngle, baked, flicker)

private:
    void onEnable() override;
    void onDisable() override;
};

/// The air of a scene. A scene without an Ambience has these defaults; of several, the last enabled counts.
struct Atmosphere {
    Color skyLight{0.33f, 0.45f, 0.51f};     ///< how a white surface that looks up appears far from any lamp
    Color groundLight{0.21f, 0.29f, 0.33f};  ///< the same for one that looks down
    Color haze{0.05f, 0.085f, 0.1f};         ///< what distance fades to
    float hazeDistance = 30.0f;              ///< metres at which it has half faded
    float shadowStrength = 0.65f;            ///< 0..1
    Vec3 shadowDirection{0.25f, -1.0f, 0.18f};  ///< along which people and furniture throw their shadows
    float ground = 0.0f;                        ///< height of the floor, on which particles land
    /// Metres above the ground. Baked things that reach higher are the building, and throw no sharp shadow.
    float furnitureHeight = 2.5f;
    FIELDS(skyLight, groundLight, haze, hazeDistance, shadowStrength, shadowDirection, ground,
           furnitureHeight)
};

///     Ambience: {skyLight: "#4d6470", haze: "#0b1417", hazeDistance: 24}
class Ambience : public Component, public Atmosphere {
private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
