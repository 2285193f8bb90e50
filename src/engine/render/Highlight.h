#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Marks out the meshes of its object and of that object's descendants, while the component is enabled.
///
///     Highlight: {color: amber, overlay: 0.15, seeThrough: true}
class Highlight : public Component {
public:
    bool highlighted = false;
    Color color{1.0f, 0.76f, 0.3f};  ///< of the outline and the glows
    float outlineWidth = 0.1f;       ///< 0 is none, 0.1 a fine line, 1 a bold one
    float glow = 0.0f;               ///< 0..1: a halo outside the outline
    float innerGlow = 0.0f;          ///< 0..5: light along the inside of the silhouette
    Color overlayColor;
    float overlay = 0.12f;    ///< 0..1: how much of `overlayColor` covers the meshes
    bool seeThrough = false;  ///< outline and halo also show through whatever is in front
    FIELDS(highlighted, color, outlineWidth, glow, innerGlow, overlayColor, overlay, seeThrough)

    /// Covers the meshes with a colour that fades from `intensity` (0..1) in scaled time, highlighted or not.
    void flash(Color flashColor, float fadeSeconds, float intensity);
    /// The flash as it is now, with its intensity as alpha.
    Color currentFlash() const;

private:
    void onEnable() override;
    void onDisable() override;

    Color flash_ = colors::clear;
    float flashStart_ = 0.0f;
    float flashEnd_ = 0.0f;
};

}  // namespace engine
