/*
 * Gathers triangles into batches by material without changing what lies on top where pieces
 * overlap.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::add(const UiMaterial& material, std::span<const UiVertex> triangles) {
    if (triangles.empty()) return;
    Box piece{triangles.front().position, triangles.front().position};
    for (const UiVertex& vertex : triangles) piece = piece.including(vertex.position);

    // Looks from the newest batch back. With batches A and B, a new piece of material A that
    // misses B's pieces joins A; one that overlaps B must start a third batch, or B would cover
    // it.
    const auto stop = std::find_if(batches_.rbegin(), batches_.rend(), [&](const Batch& batch) {
        return batch.material == material ||
               std::ranges::any_of(batch.pieces, [&](const Box& other) { return other.overlaps(piece); });
    });
    const bool joins = stop != batches_.rend() && stop->material == material;
    Batch& batch = joins ? *stop : batches_.emplace_back(Batch{material});
    batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
    batch.pieces.push_back(piece);
}

}  // namespace engine
