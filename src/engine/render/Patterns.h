#pragma once

// Private to the render folder: the textures that are computed rather than loaded.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// Square layers, one after another.
struct TextureLayers {
    int size;
    int count;
    std::vector<std::uint8_t> texels;
};

inline constexpr float kPatternMetres = 4.0f;

/// A layer for each Pattern: red is half the brightness, green the accent's share, blue the dirt.
TextureLayers paintPatterns();
/// A layer for each ParticleShape: its cover, in all four channels, which a software rasteriser filters
/// faster than one.
TextureLayers paintParticleShapes();
/// One tiling layer: red and green are two kinds of cloud, blue the specks on a lens.
TextureLayers paintClouds();

/// The next smaller level of a mipmap: each texel the mean of four, rounded by pairs as the software
/// rasteriser rounds it when it builds a level.
TextureLayers halved(const TextureLayers& layers);

/// Value noise in 0..1 that repeats after `period` cells each way.
float tilingNoise(float x, float y, int period, std::uint32_t seed);

/// A texel's channel, from 0..1.
inline std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lrint(saturate(value) * 255.0f));
}

}  // namespace engine
