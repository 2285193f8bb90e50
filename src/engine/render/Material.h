#pragma once

#include <array>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/math/Color.h"

namespace engine {

/// A procedural surface. Each covers 4 by 4 metres before it repeats; the sizes are at `scale: 1`.
enum class Pattern {
    None,
    Plaster,   ///< faint mottling: paint, plastic
    Concrete,  ///< pores and cracks; accent: the joints of 2 m slabs
    Tiles,     ///< 0.5 m squares; accent: the grout
    Checker,   ///< 0.5 m squares; accent: every other one
    Bricks,    ///< 0.5 by 0.25 m blocks; accent: the mortar
    Planks,    ///< 0.2 m boards with grain; accent: the gaps
    Wood,      ///< grain alone; accent: its dark veins
    Metal,     ///< brushed and scratched; accent: patches of rust or wear
    Plate,     ///< tread plate; accent: the studs
    Ribs,      ///< 0.125 m level ribs: shutters, vents; accent: the grooves
    Stripes,   ///< 0.18 m diagonal bands; accent: every other one
    Carpet,    ///< 0.5 m squares of pile; accent: flecks
    Fabric,    ///< weave; accent: worn patches
    Panels,    ///< 1 m pinholed squares: ceilings; accent: the frame
    Stains,    ///< accent: blotches and spatter
};
constexpr auto enumNames(Pattern) {
    return std::array{"none",  "plaster", "concrete", "tiles",   "checker", "bricks", "planks", "wood",
                      "metal", "plate",   "ribs",     "stripes", "carpet",  "fabric", "panels", "stains"};
}

/// How a surface looks; from assets/materials/. Patterns are projected along the nearest axis, so nothing
/// needs texture coordinates, and on baked renderers they run on from one object to the next.
///
///     WardTiles: {pattern: tiles, color: mint, accent: slate, scale: 0.5, grime: 0.5, gloss: 0.4}
///     Glass: {color: ice/0.3, gloss: 1}
///     Bulb: {color: lamplight, glow: 1}
struct Material {
    static constexpr std::string_view kFolder = "materials";

    Color color;  ///< an alpha below 1 makes it see-through, 0 invisible
    Pattern pattern = Pattern::None;
    Color accent = colors::black.withAlpha(0.45f);  ///< laid over `color` by its alpha where the pattern says
    float scale = 1.0f;                             ///< of the pattern
    float grime = 0.0f;                             ///< 0..1: dirt and damp over the pattern
    float gloss = 0.0f;                             ///< 0..1: how much lamps glint on it
    float glow = 0.0f;                              ///< 0..1; at 1 it shows its own colour whatever the light
    FIELDS(color, pattern, accent, scale, grime, gloss, glow)
};

}  // namespace engine
