/*
 * Reads models from their nodes, checks that each part makes sense and builds the mesh when it is
 * first wanted. Model::read() fills the tree of parts, then gathers the bone names from it; that
 * sorted list decides the slot numbers in the mesh, so mesh() hands the same list to buildMesh().
 */
#include "engine/render/Model.h"

#include <set>

#include "engine/assets/AssetCheck.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"

namespace engine {
namespace {

// A vertex stores its slots in bytes, and slot 0 is taken by the object itself.
constexpr size_t kMostBones = 255;
constexpr int kFewestSides = 3;

// `mirrored` stays set all the way down, because a group's mirror image also needs the opposite
// bones of its children. Names from loft rings count as well.
void collectBones(const ModelPart& part, bool mirrored, std::set<std::string>& names) {
    mirrored = mirrored || part.mirror.find('x') != std::string::npos;
    const auto collect = [&](const BoneWeights& bone) {
        for (const auto& [name, weight] : bone.shares) {
            names.insert(name);
            if (mirrored) names.insert(mirroredBone(name));
        }
    };
    collect(part.bone);
    for (const LoftRing& ring : part.loft) collect(ring.bone);
    if (!part.parts) return;
    for (const ModelPart& child : *part.parts) collectBones(child, mirrored, names);
}

bool isPositive(Vec3 size) {
    return all(greaterThan(size, kZero));
}

}  // namespace

REGISTER_ASSET_KIND(Material);
REGISTER_ASSET_KIND(Model);

void BoneWeights::read(const Node& node, FieldReader& /*reader*/) {
    shares.clear();
    if (node.isScalar()) {
        shares.emplace_back(node.text(), 1.0f);
    } else if (node.isList()) {
        for (const Node& name : node.items()) shares.emplace_back(name.text(), 1.0f);
    } else {
        // Dropping weights of 0 or less keeps the total above 0 for the division below. If none
        // remain, the part inherits its bones.
        for (const auto& [name, weight] : node.entries())
            if (weight.asFloat() > 0.0f) shares.emplace_back(name, weight.asFloat());
    }
    if (shares.size() > kMost) node.fail(concat("at most ", kMost, " bones can share a point"));
    float total = 0.0f;
    for (const auto& [name, weight] : shares) total += weight;
    // Shares are scaled to add up to 1: two listed bones get 0.5 each, and weights of 3 and 1
    // become 0.75 and 0.25.
    for (auto& [name, weight] : shares) weight /= total;
}

void ModelPart::onLoaded(const Node& node, FieldReader& /*reader*/) const {
    const auto require = [&](bool holds, std::string_view rule) {
        if (!holds) node.fail(rule);
    };
    // Text is judged by whether its key was written, not by what it holds.
    const std::array given{box.has_value(),
                           span.has_value(),
                           !cylinder.empty(),
                           sphere.has_value(),
                           torus.has_value(),
                           !lathe.empty(),
                           !extrude.empty(),
                           !tube.empty(),
                           !loft.empty(),
                           plane.has_value(),
                           node.find("text") != nullptr,
                           parts.has_value()};
    require(std::ranges::count(given, true) == 1,
            "a part needs exactly one of: box span cylinder sphere torus lathe extrude tube loft plane text "
            "parts");
    require(!box || isPositive(*box), "a box needs a size above 0 each way");
    require(!span || isPositive(abs((*span)[1] - (*span)[0])), "the corners of a span must differ each way");
    // The size is tested first, so that cylinder[1] is read just when it exists.
    require(cylinder.empty() || ((cylinder.size() == 2 || cylinder.size() == 3) && cylinder[1] > 0.0f),
            "a cylinder is [radius, height] or [radius, height, top radius], with a height above 0");
    // A size of 0 passes here, since it means that the part is another shape.
    require(lathe.size() != 1 && tube.size() != 1 && loft.size() != 1, "this shape needs at least 2 points");
    require(extrude.empty() || extrude.size() >= 3, "an outline needs at least 3 points");
    require(
        std::ranges::all_of(tube, [](const auto& point) { return point.size() == 3 || point.size() == 4; }),
        "a tube's point is [x, y, z] or [x, y, z, radius]");
    require(shapes::canWrite(text), "the text holds a character that has no lettering");
    require(sides.value_or(kFewestSides) >= kFewestSides, "a round shape needs at least 3 sides");
    require(mirror.find_first_not_of("xyz") == std::string::npos, "mirror takes the letters x, y and z");
}

void Model::read(const Node& node, FieldReader& reader) {
    reader.read(node, root_);
    // The set drops duplicates and sorts, so reordering the parts doesn't renumber the bones.
    std::set<std::string> names;
    collectBones(root_, false, names);
    if (names.size() > kMostBones) node.fail(concat("a model can have at most ", kMostBones, " bones"));
    bones_.assign(names.begin(), names.end());
}

const Mesh& Model::mesh() const {
    // Built from a const method, hence the mutable pointer. Copies of a model made after this
    // share the one mesh.
    if (!mesh_) mesh_ = std::make_shared<const Mesh>(buildMesh(root_, bones_));
    return *mesh_;
}

}  // namespace engine
