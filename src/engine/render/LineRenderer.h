#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// An unlit ribbon through points, always turned to the camera.
class LineRenderer : public Component {
public:
    std::vector<Vec3> points;
    bool worldSpace = false;  ///< otherwise the points are local to the object
    float width = 0.03f;      ///< metres
    Color color;
    FIELDS(points, worldSpace, width, color)

protected:
    void onEnable() override;
    void onDisable() override;
};

/// The arc of a throw, up to the first solid thing in its way. It shows, while the component is enabled,
/// from one predict() to the next or to clear().
class TrajectoryLine : public LineRenderer {
public:
    float accuracy = 0.98f;  ///< 0..1; the arc is traced in steps of 1 - accuracy seconds
    int iterationLimit = 300;
    LayerMask obstacles = LayerMask::of(0);
    FIELDS_EXTENDING(LineRenderer, accuracy, iterationLimit, obstacles)

    /// Returns where the arc ends.
    Vec3 predict(Vec3 start, Vec3 velocity, Vec3 gravity);
    void clear() { points.clear(); }
};

}  // namespace engine
