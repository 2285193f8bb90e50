#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

// The rows that stand for items in every list of the game: the inventory, the weapon panel, the exchange
// screens and the storage.

namespace Tolvane {

using ItemList = std::vector<engine::Ref<engine::Object>>;

/// The category tabs of the inventory and the storage, as they end the names of their scroll views.
inline constexpr std::array<std::string_view, 4> kItemTabs{"Gun", "Melee", "State", "Etc"};

/// The item's index in kItemTabs; nothing for what is never carried.
std::optional<std::size_t> TabOf(const engine::Object& item);

/// Whether the row of a melee weapon or a flashlight shows its durability as a bar, besides the number.
enum class DurabilityBar { Shown, Hidden };

/// Takes away the rows under `content`, at once as far as the player can tell.
void ClearRows(const engine::Object& content);

/// Appends a copy of `uiButton` that shows the item; its click runs `onClick` for as long as `owner` lives.
engine::Object& AddItemRow(engine::Component& owner, const engine::Template& uiButton,
                           engine::Object& content, const engine::Object& item, std::function<void()> onClick,
                           DurabilityBar durabilityBar);

/// Replaces the rows under `content` with one for each item; a click passes the item's index.
void FillItemRows(engine::Component& owner, const engine::Template& uiButton, engine::Object& content,
                  const ItemList& items, const std::function<void(int)>& onClick,
                  DurabilityBar durabilityBar = DurabilityBar::Shown);

/// The same, with each row under the "Scroll View <tab>" of `panel` that its item belongs to.
void FillTabbedItemRows(engine::Component& owner, const engine::Template& uiButton,
                        const engine::Object& panel, const ItemList& items,
                        const std::function<void(int)>& onClick);

/// Empty for an index outside the list.
engine::Ref<engine::Object> ItemAt(const ItemList& items, int index);
/// Whether the item is still a child of `holder`; a row may outlive that by some frames.
bool IsHeldBy(engine::Ref<engine::Object> item, engine::Ref<engine::Object> holder);

}  // namespace Tolvane
