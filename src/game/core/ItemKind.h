#pragma once

#include <cstddef>

namespace engine {
class Object;
}

namespace Tolvane {

enum class ItemKind { Gun, Melee, Grenade, FireBomb, Bottle, Health, Mind, Fuse, FlashLight, Resource, None };
inline constexpr std::size_t kItemKindCount = static_cast<std::size_t>(ItemKind::None);

/// By the item's tag and, among the throwables, its name.
ItemKind ItemKindOf(const engine::Object& item);

}  // namespace Tolvane
