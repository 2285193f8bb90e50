#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's z. The screen shows the camera enabled last of those without a `textureSize`.
/// Screen points are pixels from the bottom left corner.
///
///     Camera: {fieldOfView: 55, hiddenLayers: [MiniMap]}
///     Camera: {orthographicSize: 30, textureSize: [512, 512], layers: [MiniMap], background: ink}
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  ///< degrees from top to bottom
    float orthographicSize =
        0.0f;                ///< metres from centre to top; above 0 there is no perspective and no haze
    float nearPlane = 0.1f;  ///< metres
    float farPlane = 120.0f;
    LayerMask layers = LayerMask::all();
    LayerMask hiddenLayers;
    LayerMask outlinedLayers;         ///< what is on these gets an outline in its tint, also through walls
    std::optional<Color> background;  ///< the colour of the haze unless given
    Vec2 textureSize{0.0f};           ///< pixels; when set, it draws into a texture that a UI image can show
    /// Whom it follows. Other bodies fade out as they step between the two.
    Ref<Object> subject;
    FIELDS(fieldOfView, orthographicSize, nearPlane, farPlane, layers, hiddenLayers, outlinedLayers,
           background, textureSize, subject)

    bool drawsToTexture() const { return textureSize.x >= 1.0f && textureSize.y >= 1.0f; }
    Vec2 pixelSize() const;
    Mat4 projection() const;
    /// z is the distance ahead of the camera, negative behind it (where x and y come out mirrored).
    Vec3 worldToScreen(Vec3 point) const;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
