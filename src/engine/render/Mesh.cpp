/*
 * Turns a tree of parts into one indexed triangle mesh and poses it for skinning. buildMesh()
 * sends a Builder down the tree: a leaf becomes a painted Piece, a group joins the Pieces of its
 * children, and each level then applies its own placement, tone, copies and mirror images. Paint
 * is handed down by value while geometry comes back up. Bones take slots from 1 in the order of
 * the list passed in, so posed() and posedBounds() need their matrices in that order, with the
 * object's own first.
 */
#include "engine/render/Mesh.h"

#include <cctype>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Random.h"
#include "engine/render/Shapes.h"

namespace engine {
namespace {

constexpr int kRoundSides = 10;
constexpr int kTubeSides = 6;
constexpr int kLoftSides = 8;
constexpr float kLoftSize = 0.1f;

/// What a group hands down to its parts.
struct Paint {
    Asset<Material> material;
    Color color;
    float bevel = 0.0f;
    std::optional<int> sides;
    Mesh::Skin skin;
};

/// Triangles that can still be moved and copied as one.
struct Piece {
    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;

    Bounds bounds() const {
        Bounds result;
        for (const auto& vertex : vertices) result.add(vertex.position);
        return result;
    }
    // A negative determinant turns triangles inside out, so two corners of each are swapped to
    // keep them facing outwards. Mirror images rely on this.
    void transform(const Mat4& matrix) {
        for (auto& vertex : vertices) vertex.position = matrix * Vec4(vertex.position, 1.0f);
        if (determinant(matrix) >= 0.0f) return;
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
    }
    void append(const Piece& other) {
        for (const std::uint32_t index : other.indices)
            indices.push_back(index + static_cast<std::uint32_t>(vertices.size()));
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    }
};

Mat4 translation(Vec3 offset) {
    return translate(Mat4(1.0f), offset);
}

Mat4 basis(Vec3 x, Vec3 y, Vec3 z) {
    return glm::mat3(x, y, z);
}

/// From the space in which the part's shape is made to the part's own.
Mat4 shapeMatrix(const ModelPart& part) {
    if (part.span) return translation(((*part.span)[0] + (*part.span)[1]) * 0.5f);
    if (!part.axis || part.box || !part.tube.empty() || !part.loft.empty()) return Mat4(1.0f);
    const bool madeAlongZ = !part.extrude.empty() || !part.text.empty();
    // Extrusions and text are made along z, the other shapes here along y, so they need different
    // turns. Swapping y and z for a cylinder is a reflection, which Piece::transform() rewinds; a
    // plane takes -kForward so that its upper face looks towards -z.
    switch (*part.axis) {
        case Axis::X: return madeAlongZ ? basis(kForward, kUp, -kRight) : basis(kForward, kRight, kUp);
        case Axis::Y: return madeAlongZ ? basis(kRight, kForward, -kUp) : Mat4(1.0f);
        case Axis::Z: return madeAlongZ ? Mat4(1.0f) : basis(kRight, part.plane ? -kForward : kForward, kUp);
    }
    return Mat4(1.0f);
}

// Sections hold full widths, hence the doubling: a radius of 0.015 gives 0.03.
Shape tubeOf(const ModelPart& part, int sides) {
    std::vector<shapes::Section> path;
    for (const std::vector<float>& point : part.tube)
        path.push_back(
            {{point[0], point[1], point[2]}, Vec2(2.0f * (point.size() > 3 ? point[3] : part.radius))});
    return shapes::loft(shapes::roundCorners(path, part.round, part.closed), kZero, sides, part.closed);
}

// `section` outlives each turn of the loop, so a missing size or square repeats the last one; a
// first ring without a size is 0.1 by 0.1. One section per ring lets paintShape() find a ring's
// paint by the same number.
Shape loftOf(const ModelPart& part, int sides) {
    std::vector<shapes::Section> sections;
    shapes::Section section{kZero, Vec2(kLoftSize)};
    for (const LoftRing& ring : part.loft) {
        section = {ring.at, ring.size.value_or(section.size), ring.square.value_or(section.square)};
        sections.push_back(section);
    }
    Vec3 axis = kZero;
    if (part.axis) axis[static_cast<int>(*part.axis)] = 1.0f;
    return shapes::loft(sections, axis, sides, part.closed);
}

Shape shapeOf(const ModelPart& part, const Paint& paint) {
    const int sides = paint.sides.value_or(kRoundSides);
    if (part.box) return shapes::box(*part.box, paint.bevel, part.taper, part.lean);
    if (part.span)
        return shapes::box(abs((*part.span)[1] - (*part.span)[0]), paint.bevel, part.taper, part.lean);
    if (const auto& size = part.cylinder; !size.empty())
        return shapes::cylinder(size[0], size.size() > 2 ? size[2] : size[0], size[1], paint.bevel, sides);
    if (part.sphere) return shapes::sphere(*part.sphere, sides);
    if (part.torus) return shapes::torus(part.torus->x, part.torus->y, sides);
    if (!part.lathe.empty()) return shapes::lathe(part.lathe, sides, part.closed);
    if (!part.extrude.empty()) return shapes::extrude(part.extrude, part.depth, paint.bevel);
    if (!part.tube.empty()) return tubeOf(part, paint.sides.value_or(kTubeSides));
    if (!part.loft.empty()) return loftOf(part, paint.sides.value_or(kLoftSides));
    if (part.plane) return shapes::plane(*part.plane);
    return shapes::text(part.text, part.height, part.weight);
}

/// The same offset for the same place, so that corners which meet stay together.
Vec3 strayAt(Vec3 position) {
    constexpr float kMillimetres = 1000.0f;
    // Whole millimetres give corners that nearly coincide the same seed: 0.0998 and 0.1002 both
    // become 100.
    const glm::ivec3 cell = round(position * kMillimetres);
    const auto bits = [](int value) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)); };
    return Random(bits(cell.x) * 73856093U ^ bits(cell.y) * 19349663U ^ bits(cell.z) * 83492791U)
        .insideUnitSphere();
}

// Measured from the top down: a shade of 0.3 multiplies the tone by 1 at the top, 0.85 halfway and
// 0.7 at the bottom.
void applyShade(Piece& piece, float shade) {
    const Bounds bounds = piece.bounds();
    for (auto& vertex : piece.vertices)
        vertex.tone *= 1.0f - shade * inverseLerp(bounds.high.y, bounds.low.y, vertex.position.y);
}

// The material table and the random sequence last for the whole walk, so one Builder makes one
// mesh. Each copy takes a draw even when vary is 0, so a part added early shifts the draws of
// those after it.
class Builder {
public:
    explicit Builder(std::span<const std::string> bones) : bones_(bones) {}

    Piece build(const ModelPart& part, Paint paint) {
        // A part's own material brings its own colour and so drops the one handed down; a colour
        // on the part itself then overrides both.
        if (part.material) {
            paint.material = part.material;
            paint.color = part.material->color;
        }
        paint.color = part.color.value_or(paint.color);
        paint.bevel = part.bevel.value_or(paint.bevel);
        if (part.sides) paint.sides = part.sides;
        paint.skin = skinOf(part.bone, paint.skin);

        Piece piece;
        if (part.parts) {
            for (const ModelPart& child : *part.parts) piece.append(build(child, paint));
        } else {
            piece = paintShape(part, paint);
            piece.transform(shapeMatrix(part));
        }
        if (piece.vertices.empty()) return piece;
        for (auto& vertex : piece.vertices) {
            vertex.tone *= part.tone;
            if (part.rough > 0.0f) vertex.position += strayAt(vertex.position) * part.rough;
        }
        piece.transform(poseMatrix(kZero, part.turn, part.scale));
        // The lift needs the bounds after scaling and turning, hence a second step: a cylinder
        // 0.06 high reaches down to -0.03, so a base height of 0.6 raises it by 0.63.
        piece.transform(translation(part.at + (part.base ? *part.base - kUp * piece.bounds().low.y : kZero)));
        // Shading before copying darkens stacked copies alike instead of as one tall piece. Each
        // mirror letter then doubles all that is there, so `xz` gives four images.
        applyShade(piece, part.shade);
        piece = copiesOf(piece, part);
        for (const char axis : part.mirror) piece.append(mirrored(piece, axis - 'x'));
        return piece;
    }

    std::vector<Material> materials() const {
        std::vector<Material> values;
        // Vertices hold indices into this list, so a part without a material gets a default entry
        // rather than none.
        for (const Asset<Material>& material : materials_)
            values.push_back(material ? *material : Material{});
        return values;
    }

private:
    // With 255 bones the last slot is 255, the most a byte holds. A name missing from the list
    // would get a slot past the end of slotBounds.
    std::uint8_t slotOf(const std::string& bone) const {
        return static_cast<std::uint8_t>(std::ranges::find(bones_, bone) - bones_.begin() + 1);
    }

    Mesh::Skin skinOf(const BoneWeights& bone, const Mesh::Skin& inherited) const {
        // Bones given here replace the inherited ones altogether. Weights left unset stay 0, which
        // ends the loops that read them.
        if (bone.shares.empty()) return inherited;
        Mesh::Skin skin;
        for (size_t i = 0; i < bone.shares.size(); ++i) {
            skin.slots[i] = slotOf(bone.shares[i].first);
            skin.weights[i] = bone.shares[i].second;
        }
        return skin;
    }

    std::uint16_t indexOf(const Asset<Material>& material) {
        const auto index = static_cast<size_t>(std::ranges::find(materials_, material) - materials_.begin());
        if (index == materials_.size()) materials_.push_back(material);
        return static_cast<std::uint16_t>(index);
    }

    Piece paintShape(const ModelPart& part, const Paint& paint) {
        std::vector<Paint> rings;
        for (const LoftRing& ring : part.loft) {
            Paint next = rings.empty() ? paint : rings.back();
            next.color = ring.color.value_or(next.color);
            next.skin = skinOf(ring.bone, next.skin);
            rings.push_back(next);
        }
        const auto paintAt = [&](int ring) -> const Paint& { return rings.empty() ? paint : rings[ring]; };

        const Shape shape = shapeOf(part, paint);
        const std::uint16_t material = indexOf(paint.material);
        Piece piece;
        // A point gets a second vertex where the colour changes.
        std::vector<std::optional<std::uint32_t>> latest(shape.points.size());
        for (const Shape::Triangle& triangle : shape.triangles) {
            // Colour comes from the triangle's ring but skin from the point's, so both vertices of
            // a point on a colour border move together and no gap opens.
            const Color color = paintAt(triangle.ring).color;
            for (const std::uint32_t corner : triangle.corners) {
                // Just the newest vertex of a point is remembered. Returning to an earlier colour
                // costs another vertex but still paints correctly.
                if (!latest[corner] || piece.vertices[*latest[corner]].color != color) {
                    const Shape::Point& point = shape.points[corner];
                    latest[corner] = static_cast<std::uint32_t>(piece.vertices.size());
                    piece.vertices.push_back(
                        {point.position, color, 1.0f, material, paintAt(point.ring).skin});
                }
                piece.indices.push_back(*latest[corner]);
            }
        }
        return piece;
    }

    Piece copiesOf(const Piece& piece, const ModelPart& part) {
        Piece all;
        for (int i = 0; i < part.copies; ++i) {
            Piece copy = piece;
            const auto count = static_cast<float>(i);
            // Each copy is placed from the original, not from the copy before: a step of [1, 0, 0]
            // puts four copies at 0, 1, 2 and 3.
            if (i > 0) copy.transform(poseMatrix(part.step * count, euler(part.spin * count)));
            const float tone = 1.0f + random_.range(-part.vary, part.vary);
            for (auto& vertex : copy.vertices) vertex.tone *= tone;
            all.append(copy);
        }
        return all;
    }

    Piece mirrored(Piece piece, int axis) const {
        Mat4 flip(1.0f);
        flip[axis][axis] = -1.0f;
        piece.transform(flip);
        // Left and right lie along x, so the other flips keep their bones. The opposite bone must
        // be in the list too, which collectBones() sees to.
        if (axis != 0) return piece;
        for (auto& vertex : piece.vertices)
            for (std::uint8_t& slot : vertex.skin.slots)
                if (slot > 0) slot = slotOf(mirroredBone(bones_[slot - 1U]));
        return piece;
    }

    std::span<const std::string> bones_;
    std::vector<Asset<Material>> materials_;
    Random random_;
};

}  // namespace

Mesh buildMesh(const ModelPart& root, std::span<const std::string> bones) {
    Builder builder(bones);
    Piece piece = builder.build(root, {});
    Mesh mesh;
    mesh.bounds = piece.bounds();
    mesh.vertices = std::move(piece.vertices);
    mesh.indices = std::move(piece.indices);
    mesh.materials = builder.materials();
    // One more than the bones, for slot 0. A vertex shared by several bones counts towards the
    // bounds of each.
    mesh.slotBounds.resize(bones.size() + 1);
    for (const Mesh::Vertex& vertex : mesh.vertices)
        for (size_t i = 0; i < BoneWeights::kMost && vertex.skin.weights[i] > 0.0f; ++i)
            mesh.slotBounds[vertex.skin.slots[i]].add(vertex.position);
    return mesh;
}

std::vector<Vec3> Mesh::posed(std::span<const Mat4> slots) const {
    std::vector<Vec3> positions;
    positions.reserve(vertices.size());
    for (const auto& [position, color, tone, material, skin] : vertices) {
        // The weights add up to 1, so the sum is a weighted average: 0.7 and 0.3 put it three
        // tenths of the way from the first bone's result to the second's.
        Vec4 sum(0.0f);
        for (size_t i = 0; i < BoneWeights::kMost && skin.weights[i] > 0.0f; ++i)
            sum += slots[skin.slots[i]] * Vec4(position, 1.0f) * skin.weights[i];
        positions.emplace_back(sum);
    }
    return positions;
}

// A blended vertex is an average of points that each lie in one slot's transformed box, so the
// union of the boxes encloses it. The result can be larger than the posed mesh, but no vertex is
// visited.
Bounds Mesh::posedBounds(std::span<const Mat4> slots) const {
    Bounds all;
    for (size_t slot = 0; slot < slotBounds.size(); ++slot)
        all.add(slotBounds[slot].transformed(slots[slot]));
    return all;
}

// The first pair that matches wins and is replaced once, so LeftArm becomes RightArm and isn't
// turned back by the next pair.
std::string mirroredBone(std::string name) {
    using Words = std::pair<std::string_view, std::string_view>;
    for (const auto& [from, to] :
         {Words{"Left", "Right"}, Words{"Right", "Left"}, Words{" L ", " R "}, Words{" R ", " L "}})
        if (const size_t at = name.find(from); at != std::string::npos)
            return name.replace(at, from.size(), to);
    // A final L or R counts as a side unless a capital precedes it: ArmL becomes ArmR, while SKULL
    // stays as it is.
    const bool endsInLetterOfItsOwn =
        name.size() > 1 && !std::isupper(static_cast<unsigned char>(name.end()[-2]));
    if (endsInLetterOfItsOwn && (name.back() == 'L' || name.back() == 'R'))
        name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

}  // namespace engine
