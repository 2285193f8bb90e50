#pragma once

#include <string_view>

#include "engine/assets/Assets.h"

/// Makes a kind of asset (see Assets::load) and its folder known to checkAssets(). In the kind's .cpp file.
#define REGISTER_ASSET_KIND(Kind)                                                             \
    [[maybe_unused]] static const bool registeredKind##Kind = ::engine::detail::addAssetKind( \
        Kind::kFolder, [](::engine::Assets& assets, std::string_view name) { assets.load<Kind>(name); })

namespace engine {

/// Loads everything and builds every scene and template once, without callbacks, so that a fault shows as
/// the program starts and not on the day that the thing is first needed. What nobody reads is a fault too:
/// a column of a table, a file outside the known folders. Throws AssetError for the first.
///
/// A definition that others extend may be incomplete by itself, and is checked through those others.
void checkAssets(Assets& assets);

namespace detail {

using AssetLoader = void (*)(Assets& assets, std::string_view name);
bool addAssetKind(std::string_view folder, AssetLoader load);

}  // namespace detail
}  // namespace engine
