/*
 * Turns the scene's mesh renderers into draw items backed by GPU buffers. Once a frame
 * beginFrame() gathers the baked renderers into batches and frees last frame's poses; collect()
 * and itemOf() then build whatever buffers are missing and hand out items. Batches and single
 * models both go through Surface, which sorts faces into index lists, and SurfaceBuffers, which
 * lays those lists end to end in one buffer. Items merely point at vertex arrays kept here, so
 * beginFrame() has to come before them, and clear() ends them too.
 */
#include "engine/render/Geometry.h"

#include <deque>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Patterns.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {

constexpr float kBatchMetres = 8.0f;
constexpr float kLeastLevel = 0.4f;     // a normal's y below which surface.frag shows no shadow
constexpr float kCoarseMetres = 0.08f;  // detail below this is left out of a body's shadow
constexpr float kFlatOnGround = 0.06f;  // metres; anything lower is part of the floor

/// All of a vertex but its position, as assets/shaders/surface.vert takes it.
struct Finish {
    Vec2 uv;
    glm::u8vec4 color;
    glm::u8vec4 accentAndGrime;
    glm::u8vec4 patternGlowGloss;
};

// Adding a half rounds to the nearest byte, as the conversion cuts off the fraction: 0.5 gives
// 128, and 1.0 gives 255.5 and so 255. Without the clamp a larger value would not fit.
glm::u8vec4 toBytes(Vec4 value) {
    return glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f;
}

/// The axis along which a face gets its pattern. The weights keep 45-degree bevels from wavering.
int projectionAxis(Vec3 normal) {
    // Only proportions matter, so the normal may have any length. A bevel halfway between x and z
    // weighs 1 against 1.05 and goes to z.
    const Vec3 size = abs(normal) * Vec3(1.0f, 1.1f, 1.05f);
    return size.y >= size.x && size.y >= size.z ? 1 : (size.x > size.z ? 0 : 2);
}

// The pattern is laid by position, leaving out the face's axis: axis 0 takes (z, y), axis 1 (x, z)
// and axis 2 (x, y). In a batch these are world positions, so neighbouring pieces of one material
// continue each other's pattern. The accent's alpha says how far it replaces the colour.
Finish finishOf(const Material& material, Color color, float tone, Vec3 position, int axis) {
    const Vec2 metres(axis == 0 ? position.z : position.x, axis == 1 ? position.z : position.y);
    const Vec3 accent = mix(color.rgb(), material.accent.rgb(), material.accent.a);
    Finish finish{metres / (kPatternMetres * material.scale), toBytes({color.rgb() * tone, color.a}),
                  toBytes({accent * tone, material.grime}),
                  toBytes({0.0f, material.glow, material.gloss, 0.0f})};
    // Stored as a plain number afterwards, since toBytes() would have clamped it to 1 and scaled
    // it.
    finish.patternGlowGloss.x = static_cast<std::uint8_t>(material.pattern);
    return finish;
}

/// Meshes gathered for one upload.
struct Surface {
    std::vector<Vec3> positions;
    std::vector<Finish> finishes;
    std::vector<std::uint32_t> sources;  ///< for each vertex, the mesh's own that it came from
    std::vector<std::uint32_t> solid;
    std::vector<std::uint32_t> clear;
    std::vector<std::uint32_t> coarse;
    size_t steep = 0;
    bool patterned = false;

    void add(const Mesh& mesh, const Material* replacement, const Mat4& matrix, Color tint) {
        std::vector<Vec3> placed;
        placed.reserve(mesh.vertices.size());
        for (const auto& vertex : mesh.vertices) placed.emplace_back(matrix * Vec4(vertex.position, 1.0f));
        // A mirroring matrix turns faces inside out. Once worked into the positions it is hidden
        // from DrawItem::draw(), so the last two corners are swapped here: 4, 5, 6 becomes 4, 6,
        // 5.
        const bool mirrored = determinant(matrix) < 0.0f;

        // A patterned vertex is needed once for each axis along which its faces are projected.
        std::vector<std::array<std::optional<std::uint32_t>, 3>> made(mesh.vertices.size());
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const std::array corners{mesh.indices[i], mesh.indices[i + (mirrored ? 2 : 1)],
                                     mesh.indices[i + (mirrored ? 1 : 2)]};
            const Mesh::Vertex& first = mesh.vertices[corners[0]];
            const Material& material = replacement ? *replacement : mesh.materials[first.material];
            const Color color = (replacement ? replacement->color : first.color) * tint;
            if (color.a <= 0.0f) continue;
            const Vec3 normal =
                cross(placed[corners[1]] - placed[corners[0]], placed[corners[2]] - placed[corners[0]]);
            // Such a face takes axis 0 whichever way it looks, so a plain cube's shared corner
            // stays one vertex instead of becoming three.
            const bool plain = material.pattern == Pattern::None && material.grime <= 0.0f;
            const int axis = plain ? 0 : projectionAxis(normal);
            patterned = patterned || !plain;
            for (const std::uint32_t corner : corners) {
                std::optional<std::uint32_t>& index = made[corner][axis];
                if (!index) {
                    index = static_cast<std::uint32_t>(positions.size());
                    positions.push_back(placed[corner]);
                    finishes.push_back(
                        finishOf(material, color, mesh.vertices[corner].tone, placed[corner], axis));
                    sources.push_back(corner);
                }
                (color.a < 1.0f ? clear : solid).push_back(*index);
            }
        }
    }

    /// Puts the steep solid faces before the level ones.
    void sortBySlope() {
        // A floor, whose normal has a y of 1, is level; a wall with 0 and the underside of a
        // ceiling with -1 are steep. This needs positions that are already in the world, so
        // batches call it and single models, which a matrix or bones may still tilt, do not.
        std::vector<std::uint32_t> level;
        const std::vector<std::uint32_t> unsorted = std::exchange(solid, {});
        for (size_t i = 0; i < unsorted.size(); i += 3) {
            const Vec3 a = positions[unsorted[i]];
            const Vec3 normal = cross(positions[unsorted[i + 1]] - a, positions[unsorted[i + 2]] - a);
            auto& group = normalized(normal).y > kLeastLevel ? level : solid;
            group.insert(group.end(), {unsorted[i], unsorted[i + 1], unsorted[i + 2]});
        }
        steep = solid.size();
        solid.insert(solid.end(), level.begin(), level.end());
    }

    /// Merges the vertices that lie close together on one bone, and keeps the triangles that survive.
    void makeCoarse(const Mesh& mesh) {
        // Maps a cell and bone to the first vertex found there, which then stands for the others.
        // Because it is an existing vertex, the coarse faces follow each pose without positions of
        // their own.
        std::map<std::array<int, 4>, std::uint32_t> clusters;
        const auto merged = [&](std::uint32_t index) {
            const glm::ivec3 cell = round(positions[index] / kCoarseMetres);
            // The bone is in the key so that a hand resting by a hip is not fused to it and
            // stretched when the arm moves.
            const int bone = mesh.vertices[sources[index]].skin.slots[0];
            return clusters.try_emplace({cell.x, cell.y, cell.z, bone}, index).first->second;
        };
        for (size_t i = 0; i < solid.size(); i += 3) {
            const std::array corners{merged(solid[i]), merged(solid[i + 1]), merged(solid[i + 2])};
            if (corners[0] != corners[1] && corners[1] != corners[2] && corners[2] != corners[0])
                coarse.insert(coarse.end(), corners.begin(), corners.end());
        }
    }
};

class SurfaceBuffers {
public:
    // The index buffer holds solid, clear and coarse in that order. The counts are taken before
    // the lists are joined and give each run's start: with 300 solid and 60 clear indices, clear
    // starts at 300 and coarse at 360.
    explicit SurfaceBuffers(Surface surface)
        : solid_(surface.solid.size()),
          steep_(surface.steep),
          clear_(surface.clear.size()),
          coarse_(surface.coarse.size()),
          patterned_(surface.patterned) {
        surface.solid.insert(surface.solid.end(), surface.clear.begin(), surface.clear.end());
        surface.solid.insert(surface.solid.end(), surface.coarse.begin(), surface.coarse.end());
        positions_.write(surface.positions, GL_STATIC_DRAW);
        finishes_.write(surface.finishes, GL_STATIC_DRAW);
        indices_.write(surface.solid, GL_STATIC_DRAW);
        connect(array_, positions_);
    }

    /// Makes `array` draw this surface with its vertices at `positions`.
    void connect(gl::VertexArray& array, const gl::Buffer& positions) const {
        // Positions have a buffer apart from the finishes, so that each pose brings its own
        // positions and shares the rest.
        array.attach(positions, sizeof(Vec3), {{0, 3, GL_FLOAT, 0}});
        array.attach(finishes_, sizeof(Finish),
                     {{1, 2, GL_FLOAT, offsetof(Finish, uv)},
                      {2, 4, GL_UNSIGNED_BYTE, offsetof(Finish, color)},
                      {3, 4, GL_UNSIGNED_BYTE, offsetof(Finish, accentAndGrime)},
                      {4, 4, GL_UNSIGNED_BYTE, offsetof(Finish, patternGlowGloss)}});
        array.attach(indices_);
    }

    DrawItem item(const Bounds& bounds) const {
        return {.vertices = &array_,
                .solidIndices = solid_,
                .steepIndices = steep_,
                .clearIndices = clear_,
                .coarseIndices = coarse_,
                .patterned = patterned_,
                .bounds = bounds};
    }

private:
    size_t solid_;
    size_t steep_;
    size_t clear_;
    size_t coarse_;
    bool patterned_;
    gl::Buffer positions_;
    gl::Buffer finishes_;
    gl::IndexBuffer indices_;
    gl::VertexArray array_;
};

// A batch's item carries no rim, so a renderer with one is drawn alone. beginFrame() and collect()
// both ask this and must get the same answer within a frame, or the renderer would be drawn twice
// or not at all.
bool isBatched(const MeshRenderer& renderer) {
    return renderer.baked && renderer.rim.a <= 0.0f;
}

// A baked renderer needs more than its flag: its top must also lie between the two heights,
// measured from the atmosphere's ground. A rug 0.02 metres high throws no shadow.
bool castsShadow(const MeshRenderer& renderer, const Bounds& bounds, const Atmosphere& atmosphere) {
    const float height = bounds.high.y - atmosphere.ground;
    return renderer.castShadows &&
           (!renderer.baked || (height > kFlatOnGround && height < atmosphere.furnitureHeight));
}

Bounds boundsOf(const MeshRenderer& renderer, std::span<const Mat4> bones) {
    const Mesh& mesh = renderer.model->mesh();
    return bones.size() == mesh.slotBounds.size() ? mesh.posedBounds(bones)
                                                  : mesh.bounds.transformed(renderer.object().drawMatrix());
}

/// How much of the camera's subject shows. Where a wall has pushed the camera up close behind it, it thins
/// to a veil, so that the middle of the picture stays in sight.
float presenceOfSubject(const View& view) {
    // Each from veiled to whole, in metres.
    constexpr Vec2 kAhead{1.2f, 1.6f};
    constexpr Vec2 kAside{0.25f, 0.38f};
    constexpr float kVeil = 0.4f;
    const Vec3 offset = flat(view.subject->position() - view.eye());
    const float aside = std::abs(dot(offset, Vec3(view.pose[0])));
    // The larger share wins, so enough distance or enough to the side will do. Dead ahead at 1.4
    // metres the first share is 0.5, which gives 0.4 + 0.6 * 0.5 = 0.7.
    return Lerp(
        kVeil, 1.0f,
        std::max(inverseLerp(kAhead.x, kAhead.y, length(offset)), inverseLerp(kAside.x, kAside.y, aside)));
}

/// How much of a body shows. It fades as it touches the camera, and as it comes between that and its subject.
float presenceOf(const MeshRenderer& body, std::span<const Mat4> bones, const Bounds& bounds,
                 const View& view) {
    // Each from gone to whole, in metres.
    constexpr Vec2 kLimbFromEye{0.12f, 0.25f};
    constexpr Vec2 kBeyondSubject{-0.45f, -0.15f};
    constexpr Vec2 kTopBelowEye{0.5f, 0.9f};
    const auto share = [](Vec2 span, float metres) { return inverseLerp(span.x, span.y, metres); };
    if (view.isOrthographic()) return 1.0f;

    float presence = 1.0f;
    if (view.subject && body.object().isInside(*view.subject)) {
        presence = presenceOfSubject(view);
    } else if (view.subject) {
        // Negative when the body's centre is nearer to the camera than the subject: -0.3 gives a
        // share of 0.5.
        const float beyond = dot(bounds.centre() - view.subject->position(), normalized(flat(view.pose[2])));
        // A low body hides little, so a top well below the eye keeps it whole even in front of the
        // subject.
        presence = std::max(share(kBeyondSubject, beyond), share(kTopBelowEye, view.eye().y - bounds.high.y));
    }
    // No limb is nearer than the bounds round them, so a distant body is spared the matrix
    // inverses below.
    if (bounds.distanceTo(view.eye()) > kLimbFromEye.y) return presence;
    const std::vector<Bounds>& limbs = body.model->mesh().slotBounds;
    for (size_t slot = 0; slot < limbs.size(); ++slot) {
        if (limbs[slot].isEmpty()) continue;
        // Each limb's bounds are in the space that its bone maps to the world, so the eye is
        // brought there instead. The distance stays in metres as long as the bone does not scale.
        const Vec3 eye = inverse(bones[slot]) * Vec4(view.eye(), 1.0f);
        presence = std::min(presence, share(kLimbFromEye, limbs[slot].distanceTo(eye)));
    }
    return presence;
}

}  // namespace

struct Geometry::Uploaded {
    struct Pose {
        gl::Buffer positions;
        gl::VertexArray array;
    };

    Asset<Model> model;  ///< these two keep the cache's key alive
    Asset<Material> material;
    std::vector<std::uint32_t> sources;
    SurfaceBuffers buffers;
    // A deque, because posed_ and the draw items point at the arrays, and growing must not move
    // them.
    std::deque<Pose> poses;
    // Poses before this number are taken for the frame; beginFrame() sets it to zero so that their
    // buffers are used again.
    size_t posesInUse = 0;

    const gl::VertexArray& pose(std::span<const Mat4> bones) {
        if (posesInUse == poses.size()) {
            Pose& added = poses.emplace_back();
            buffers.connect(added.array, added.positions);
        }
        const std::vector<Vec3> posed = model->mesh().posed(bones);
        std::vector<Vec3> positions;
        positions.reserve(sources.size());
        // Each of the mesh's own vertices is posed once, then spread to the copies that
        // Surface::add() made for several axes.
        for (const std::uint32_t source : sources) positions.push_back(posed[source]);
        Pose& slot = poses[posesInUse++];
        slot.positions.write(positions);
        return slot.array;
    }
};

// What went into a batch. The shared pointers compare by address, and holding them keeps an
// address from passing to another model between two comparisons.
struct Geometry::Member {
    std::shared_ptr<const Model> model;
    std::shared_ptr<const Material> material;
    Mat4 matrix;
    Color tint;

    bool operator==(const Member&) const = default;
};

// The buffers are built from members; arriving gathers what the current frame brings, until
// beginFrame() compares the two.
struct Geometry::Batch {
    std::vector<Member> members;
    std::vector<Member> arriving;
    Bounds bounds;
    std::optional<SurfaceBuffers> buffers;  ///< made when the batch is first seen

    DrawItem item() {
        if (!buffers) {
            Surface surface;
            for (const Member& member : members)
                surface.add(member.model->mesh(), member.material.get(), member.matrix, member.tint);
            surface.sortBySlope();
            buffers.emplace(std::move(surface));
        }
        return buffers->item(bounds);
    }
};

void DrawItem::draw(const gl::Program& program, size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) return;
    program.set("uModel", matrix);
    // A mirroring matrix reverses the winding, so the front becomes counter-clockwise. It is set
    // for each item, as the one before may have left it the other way.
    glFrontFace(determinant(matrix) < 0.0f ? GL_CCW : GL_CW);
    vertices->drawIndices(firstIndex, indexCount);
}

Geometry::Geometry() = default;
Geometry::~Geometry() = default;

void Geometry::beginFrame(const RenderScene& scene) {
    // These point at poses that are about to be used again, and their keys are renderers that may
    // be gone.
    posed_.clear();
    for (const auto& [key, model] : models_) model->posesInUse = 0;

    // Comparing each batch's members with last frame's notices every kind of change, so nothing has to report
    // one.
    for (const auto& [key, batch] : batches_) batch->bounds = {};
    const Atmosphere atmosphere = scene.atmosphere();
    for (const MeshRenderer* renderer : scene.meshes) {
        if (!renderer->model || !isBatched(*renderer)) continue;
        const Bounds bounds = boundsOf(*renderer, {});
        if (bounds.isEmpty()) continue;
        // Rounding down keeps the squares equal across zero: a centre at x 13 and z -2 gives 1 and
        // -1, where cutting off the fraction would put -2 and 2 in one square.
        const glm::ivec3 square = floor(bounds.centre() / kBatchMetres);
        auto& batch = batches_[{renderer->object().layer(), castsShadow(*renderer, bounds, atmosphere),
                                square.x, square.z}];
        if (!batch) batch = std::make_unique<Batch>();
        batch->bounds.add(bounds);
        batch->arriving.push_back({renderer->model.shared(), renderer->material.shared(),
                                   renderer->object().drawMatrix(), renderer->tint});
    }
    for (const auto& [key, batch] : batches_) {
        // An emptied batch keeps its buffers for when its room is shown again.
        if (!batch->arriving.empty() && batch->arriving != batch->members) {
            // The comparison above heeds order too, so the same members in another order also
            // count as a change. Batch::item() builds the buffers again when the batch is next
            // wanted.
            std::swap(batch->members, batch->arriving);
            batch->buffers.reset();
        }
        batch->arriving.clear();
    }
}

std::vector<DrawItem> Geometry::collect(const RenderScene& scene, const View& view,
                                        const std::function<bool(const Bounds&)>& wanted) {
    std::vector<DrawItem> items;
    const Atmosphere atmosphere = scene.atmosphere();
    for (const auto& [key, batch] : batches_) {
        if (batch->bounds.isEmpty() || !view.layers.contains(std::get<0>(key)) || !wanted(batch->bounds))
            continue;
        items.push_back(batch->item());
        items.back().castsShadow = std::get<1>(key);
    }
    for (const MeshRenderer* renderer : scene.meshes) {
        if (!renderer->model || isBatched(*renderer) || !view.layers.contains(renderer->object().layer()))
            continue;
        const std::vector<Mat4> bones = renderer->boneMatrices();
        const Bounds bounds = boundsOf(*renderer, bones);
        if (bounds.isEmpty() || renderer->tint.a <= 0.0f || !wanted(bounds)) continue;
        items.push_back(itemOf(*renderer, bones, bounds, view));
        items.back().castsShadow = castsShadow(*renderer, bounds, atmosphere);
    }
    return items;
}

DrawItem Geometry::itemOf(const MeshRenderer& renderer, const View& view) {
    const std::vector<Mat4> bones = renderer.boneMatrices();
    return itemOf(renderer, bones, boundsOf(renderer, bones), view);
}

DrawItem Geometry::itemOf(const MeshRenderer& renderer, std::span<const Mat4> bones, const Bounds& bounds,
                          const View& view) {
    Uploaded& model = uploaded(renderer.model, renderer.material);
    DrawItem item = model.buffers.item(bounds);
    if (bones.size() == renderer.model->mesh().slotBounds.size()) {
        // A null entry has just been made and means not posed yet this frame. Later calls in the
        // frame, say for another view, find the array here and skip the skinning.
        const gl::VertexArray*& posed = posed_[&renderer];
        if (!posed) posed = &model.pose(bones);
        // Posed vertices are already in the world, so the item's matrix stays the identity.
        item.vertices = posed;
        item.presence = presenceOf(renderer, bones, bounds, view);
    } else {
        item.matrix = renderer.object().drawMatrix();
    }
    item.movable = !renderer.baked;
    item.tint = renderer.tint;
    item.rim = renderer.rim;
    // A see-through tint makes the solid faces blend as well. They lie just before the clear ones,
    // so counts of 300 and 60 become 0 and 360, one run from the start; the coarse run still
    // begins at 360.
    if (item.tint.a < 1.0f) item.clearIndices += std::exchange(item.solidIndices, 0);
    return item;
}

DrawItem Geometry::itemOf(const Asset<Model>& model, const Asset<Material>& material) {
    return uploaded(model, material).buffers.item(model->mesh().bounds);
}

Geometry::Uploaded& Geometry::uploaded(const Asset<Model>& model, const Asset<Material>& material) {
    std::unique_ptr<Uploaded>& slot = models_[{model.get(), material.get()}];
    if (!slot) {
        Surface surface;
        // The identity and white leave placing and tinting to the draw item, so one upload serves
        // many renderers.
        surface.add(model->mesh(), material.get(), Mat4(1.0f), colors::white);
        if (!model->bones().empty()) surface.makeCoarse(model->mesh());
        // Taken out beforehand, because the order in which arguments are evaluated is not fixed
        // and one of them moves the surface away.
        std::vector<std::uint32_t> sources = std::move(surface.sources);
        slot = std::make_unique<Uploaded>(model, material, std::move(sources),
                                          SurfaceBuffers(std::move(surface)));
    }
    return *slot;
}

void Geometry::clear() {
    posed_.clear();
    batches_.clear();
    models_.clear();
}

}  // namespace engine
