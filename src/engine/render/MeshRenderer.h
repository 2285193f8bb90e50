#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Model;

/// Draws a model (engine/render/Model.h) at its object's pose.
///
///     MeshRenderer: {model: Crate}
///     MeshRenderer: {model: {extends: models/Desk, with: {width: 2}}, baked: true}
///     MeshRenderer: {model: {box: [$length, 3, 0.2], base: 0, material: Bricks}, baked: true}
class MeshRenderer : public Component {
public:
    Asset<Model> model;
    Asset<Material> material;   ///< when set, takes the place of all the model's own paint
    Color tint;                 ///< multiplies the colours; an alpha below 1 makes it see-through
    Color rim = colors::clear;  ///< light that seems to come from within, strongest at the silhouette
    /// For walls, floors, ceilings and furniture that never move or go away: they are drawn in batches, block
    /// baked lamps and darken the corners they make. Hiding one together with its room is fine.
    bool baked = false;
    bool castShadows = true;
    FIELDS(model, material, tint, rim, baked, castShadows)

    /// From the model's space to the world, for this object and then for each bone; empty if rigid.
    virtual std::vector<Mat4> boneMatrices() const { return {}; }

protected:
    void onEnable() override;
    void onDisable() override;
};

/// Bends a model with the objects that its bones name, looked for below this object and then below each of
/// its ancestors in turn. The model is written in this object's space, around the bones as they stand when
/// the component is created. Parts without a bone stay with this object.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::vector<Mat4> boneMatrices() const override;

private:
    struct Bone {
        Ref<Object> object;
        Mat4 fromModel;
    };

    void onCreate() override;

    std::vector<Bone> bones_;
};

}  // namespace engine
