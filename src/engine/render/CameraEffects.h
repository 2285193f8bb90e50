#pragma once

#include "engine/scene/Component.h"

/// Image effects. Each works while it is enabled on the object of the camera that the screen shows.
namespace engine {

class PostEffect : public Component {
public:
    bool bloom = false;
    bool lensDirt = false;      ///< smears that catch bright light
    bool depthOfField = false;  ///< softens what lies well behind the centre of the view
    bool blur = false;          ///< the whole picture, behind a panel
    float blink = 0.0f;         ///< eyelids: 0 open, 1 shut
    float bloomStrength = 0.7f;
    FIELDS(bloom, lensDirt, depthOfField, blur, blink, bloomStrength)
};

/// Darkens creases and contacts.
class AmbientOcclusion : public Component {
public:
    float radius = 0.45f;  ///< metres
    float strength = 0.8f;
    FIELDS(radius, strength)
};

/// Drifting murk over the picture, thicker with distance.
class ScreenFog : public Component {
public:
    float alpha = 0.0f;  ///< 0..1
    Color color{0.36f, 0.47f, 0.25f};
    FIELDS(alpha, color)
};

/// Shakes the picture, not the camera's object, so aim is not affected. It runs on scaled time.
class CameraQuake : public Component {
public:
    float speed = 0.0f;  ///< 0 is still, 20 the jolting of a sprint, 50 a blast
    FIELDS(speed)
};

}  // namespace engine
