#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Node.h"
#include "engine/render/Material.h"

/// Models are written by hand in assets/models/, in metres, with x right, y up and z forward. A model is a
/// part, and a part is one shape or a group of `parts`. Everything is flat-shaded.
///
///     Stool:
///       params: {seat: blood}
///       material: Steel                   # paint given to a group is the default of its parts
///       bevel: 0.01
///       shade: 0.3
///       parts:
///         - {cylinder: [0.2, 0.06], base: [0, 0.6, 0], material: Leather, color: $seat, sides: 12}
///         - {tube: [[0.1, 0.6, 0.1], [0.18, 0, 0.18]], radius: 0.015, mirror: xz}
///         - {torus: [0.21, 0.01], at: [0, 0.22, 0]}
///     Bar:
///       parts:
///         - {span: [[-2, 0, 0], [2, 1.1, 0.6]], material: Planks}
///         - {extends: Stool, with: {seat: teal}, at: [-1.5, 0, -0.5], copies: 4, step: [1, 0, 0]}
///         - {text: OPEN, height: 0.2, at: [0, 0.7, -0.01], material: Glow, color: danger}
///
/// A part that `extends` a model nests it. See one with playtest's `sheet` and `views`.
/// Triangles are what the software rasteriser pays for: a box has 12, a bevelled one 44, a cylinder about 4
/// a side. Aim below 2000 for a person or a car and below 600 for a piece of furniture.
namespace engine {

class FieldReader;
struct Mesh;

enum class Axis { X, Y, Z };
constexpr auto enumNames(Axis) {
    return std::array{"x", "y", "z"};
}

/// The bones that move something: `Head`, equal shares `[Arm, Forearm]`, or `{Hips: 0.7, Spine: 0.3}`.
struct BoneWeights {
    static constexpr size_t kMost = 4;
    std::vector<std::pair<std::string, float>> shares;  ///< they add up to 1

    void read(const Node& node, FieldReader& reader);
};

/// One cross-section of a loft. What it leaves out it takes from the ring before.
///
///     - loft:
///         - {at: [0.1, 0.9, 0], size: [0.17, 0.19], bone: [Hips, RightUpLeg], color: denim}
///         - {at: [0.1, 0.5, 0.01], size: 0.13, bone: [RightUpLeg, RightLeg]}
///         - {at: [0.1, 0.2, 0], size: 0.1, bone: RightLeg, color: leather, square: 0.5}
///         - {at: [0.1, 0.08, 0]}
///       mirror: x
struct LoftRing {
    Vec3 at = kZero;
    /// Full width and depth: (x, z) on a loft that runs along y, (x, y) along z, (z, y) along x. 0 is a tip.
    std::optional<Vec2> size;
    std::optional<float> square;  ///< 0 an ellipse, 1 a rectangle with cut corners
    std::optional<Color> color;   ///< from here to the next ring
    BoneWeights bone;
    FIELDS(at, size, square, color, bone)
};

struct ModelPart {
    // --- Exactly one of these. Those without points of their own are centred on the origin. ---

    std::optional<Vec3> box;                  ///< its size; takes `bevel`, `taper`, `lean`
    std::optional<std::array<Vec3, 2>> span;  ///< a box between two opposite corners
    std::vector<float> cylinder;  ///< [radius, height] or, for a cone, [radius, height, top radius]
    std::optional<Vec3> sphere;   ///< its radius, or three
    std::optional<Vec2> torus;    ///< [radius, radius of the rim]
    std::vector<Vec2> lathe;      ///< a profile of [radius, height], capped unless `closed`
    /// An outline, concave or not, made `depth` thick. Its points are [x, y]; with `axis: x` they are [z, y],
    /// the side view of a gun or a car; with `axis: y` they are [x, z], a plan. Takes `bevel`.
    std::vector<Vec2> extrude;
    std::vector<std::vector<float>>
        tube;                    ///< a path of [x, y, z] or [x, y, z, radius]; takes `round`, `closed`
    std::vector<LoftRing> loft;  ///< its rings follow the path, or lie square to `axis` if given
    std::optional<Vec2> plane;   ///< one face, [x, z], looking up; with `axis: z` [x, y], towards -z
    /// Flat capitals, digits and - + / . : ! ? and the arrows < > ^, read from -z; with `axis: y`, from
    /// above.
    std::string text;
    std::optional<std::vector<ModelPart>> parts;

    // --- Details of the shape ---

    std::optional<Axis> axis;  ///< along which a cylinder, sphere, torus or lathe stands; y unless given
    Vec2 taper{1.0f};          ///< scales the top of a box in x and z
    Vec2 lean{0.0f};           ///< shifts the top of a box in x and z
    float depth = 0.1f;
    float radius = 0.02f;  ///< of a tube
    float round = 0.0f;    ///< radius of a tube's bends
    bool closed = false;
    float height = 0.2f;   ///< of text
    float weight = 0.16f;  ///< the stroke of text, as a share of its height

    // --- Placement, applied in this order ---

    Vec3 scale = kOne;
    Quat turn = kNoRotation;   ///< [pitch, yaw, roll] about its own origin
    Vec3 at = kZero;           ///< where its origin goes
    std::optional<Vec3> base;  ///< the same, but lifted until its lowest point is at this height
    int copies = 1;
    Vec3 step = kZero;  ///< from each copy to the next
    Vec3 spin = kZero;  ///< degrees from each copy to the next, about the origin of the group
    /// Any of x, y, z: adds the mirror image across each. Across x, Left and Right (or a lone or final L and
    /// R) change places in bone names.
    std::string mirror;

    // --- Paint; a group hands it down ---

    Asset<Material> material;
    std::optional<Color> color;  ///< instead of the material's
    std::optional<float> bevel;  ///< metres cut off the edges of boxes, cylinders and extrusions
    std::optional<int> sides;    ///< of round shapes; 10 unless given, 6 for a tube, 8 for a loft
    BoneWeights bone;            ///< for a SkinnedMeshRenderer
    float tone = 1.0f;           ///< multiplies the colour
    float vary = 0.0f;           ///< each copy's tone differs by up to this share
    float shade = 0.0f;          ///< darkens it by this share at its lowest point, not at all at its highest
    float rough = 0.0f;          ///< metres by which its corners stray: rubble, sacks, rags

    FIELDS(box, span, cylinder, sphere, torus, lathe, extrude, tube, loft, plane, text, parts, axis, taper,
           lean, depth, radius, round, closed, height, weight, scale, turn, at, base, copies, step, spin,
           mirror, material, color, bevel, sides, bone, tone, vary, shade, rough, iconView)

    /// On a whole model: [pitch, yaw, roll] of the camera that takes its icon. Unless given, long things are
    /// shown aslant from their side and others from the front (+z) and a little above.
    std::optional<Vec3> iconView;

    void onLoaded(const Node& node, FieldReader& reader) const;
};

class Model {
public:
    static constexpr std::string_view kFolder = "models";

    void read(const Node& node, FieldReader& reader);

    const ModelPart& root() const { return root_; }
    /// Every bone it names, mirror images too.
    const std::vector<std::string>& bones() const { return bones_; }
    /// Built at the first call.
    const Mesh& mesh() const;

private:
    ModelPart root_;
    std::vector<std::string> bones_;
    mutable std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
