#pragma once

#include <cstdint>

namespace engine {

/// An index into the project's layers (assets/settings/project.yaml); see Component::layerNamed().
using Layer = int;
inline constexpr Layer kMaxLayers = 32;

/// A set of layers. In assets: a list of layer names, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0U}; }
    static constexpr LayerMask of(Layer layer) { return {1U << layer}; }

    constexpr bool contains(Layer layer) const { return (bits & of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
