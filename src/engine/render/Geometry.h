#pragma once

// Private to the render folder: meshes on the GPU.

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Bounds.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/scene/Layer.h"

namespace engine {

class MeshRenderer;
class Model;
struct RenderScene;
struct View;

/// Something ready to draw, valid until the next Geometry::beginFrame().
struct DrawItem {
    const gl::VertexArray* vertices = nullptr;
    size_t solidIndices = 0;  ///< they come first
    size_t steepIndices = 0;  ///< the first of those: faces known to be too steep to show a shadow
    size_t clearIndices = 0;
    size_t coarseIndices = 0;  ///< last, if any: a simpler solid that throws the same shadow
    bool patterned = false;
    Mat4 matrix{1.0f};
    Bounds bounds;  ///< in the world
    Color tint;
    Color rim = colors::clear;
    bool castsShadow = false;
    bool movable = false;   ///< not part of the baked light
    float presence = 1.0f;  ///< below 1 for a body that is fading out of the camera's way

    /// Sets the program's uModel and draws.
    void draw(const gl::Program& program, size_t firstIndex, size_t indexCount) const;
};

/// Uploads models as they are first needed, merges the baked renderers into batches and poses the skinned
/// ones. Skinning is done here, once a frame, rather than in the shader of each pass that draws a body.
class Geometry {
public:
    Geometry();
    ~Geometry();

    void beginFrame(const RenderScene& scene);
    /// Everything on the view's layers whose bounds are `wanted`.
    std::vector<DrawItem> collect(const RenderScene& scene, const View& view,
                                  const std::function<bool(const Bounds&)>& wanted);
    /// A renderer that has a model, on its own even if it is also in a batch.
    DrawItem itemOf(const MeshRenderer& renderer, const View& view);
    /// A model at the origin, in its rest pose.
    DrawItem itemOf(const Asset<Model>& model, const Asset<Material>& material = {});
    /// Lets go of everything.
    void clear();

private:
    struct Uploaded;
    struct Member;
    struct Batch;
    /// Layer, whether it casts shadows, and the square of the floor plan.
    using BatchKey = std::tuple<Layer, bool, int, int>;

    DrawItem itemOf(const MeshRenderer& renderer, std::span<const Mat4> bones, const Bounds& bounds,
                    const View& view);
    Uploaded& uploaded(const Asset<Model>& model, const Asset<Material>& material);

    std::map<std::pair<const Model*, const Material*>, std::unique_ptr<Uploaded>> models_;
    std::map<BatchKey, std::unique_ptr<Batch>> batches_;
    std::map<const MeshRenderer*, const gl::VertexArray*> posed_;
};

}  // namespace engine
