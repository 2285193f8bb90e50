#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Model.h"

namespace engine {

/// A model as triangles; cross(b - a, c - a) points out. It holds no normals: the shader finds each face's
/// own, so that flat-shaded faces can share their corners.
struct Mesh {
    /// Slot 0 is the renderer's own object; slot n is the model's bone n - 1.
    struct Skin {
        std::array<std::uint8_t, BoneWeights::kMost> slots{};
        std::array<float, BoneWeights::kMost> weights{1.0f};  ///< those in use come first
    };
    struct Vertex {
        Vec3 position;
        Color color;
        float tone = 1.0f;
        std::uint16_t material = 0;
        Skin skin;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Material> materials;
    Bounds bounds;
    std::vector<Bounds> slotBounds;  ///< of the vertices that each slot moves

    /// Every vertex under the matrices of MeshRenderer::boneMatrices().
    std::vector<Vec3> posed(std::span<const Mat4> slots) const;
    Bounds posedBounds(std::span<const Mat4> slots) const;
};

/// `bones` lists every name that the parts use.
Mesh buildMesh(const ModelPart& root, std::span<const std::string> bones);

/// The bone on the other side of the body; a bone in the middle is its own.
std::string mirroredBone(std::string name);

}  // namespace engine
