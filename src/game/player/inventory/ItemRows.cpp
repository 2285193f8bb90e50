/*
 * Builds the clickable rows that show items in a list, either all under one parent or spread over
 * category tabs. Both fill functions clear the old rows first and then share AddRows, which asks a
 * callback where each item's row belongs and skips items that have no place. A click hands back
 * only an index, so the caller must keep the list it passed in; ItemAt and IsHeldBy then check
 * that the index and the item are still good.
 */
#include "game/player/inventory/ItemRows.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ItemKind.h"
#include "game/items/Item_Durability.h"
#include "game/items/Item_Info.h"
#include "game/items/Item_Resource.h"

namespace Tolvane {
namespace {

using namespace engine;

/// What the row says beside the icon: rounds, wear or quantity.
std::string AmountOf(const Object& item) {
    // Kinds without an amount give empty text, on which AddItemRow hides the label.
    switch (ItemKindOf(item)) {
        case ItemKind::Gun: return toText(item.get<Item_Info>()->GetItemAmmo());
        case ItemKind::Melee:
        case ItemKind::FlashLight: return concat(item.get<Item_Info>()->GetItemDurability(), " %");
        case ItemKind::Resource: return toText(item.get<Item_Resource>()->ranQuantity);
        default: return {};
    }
}

void ShowDurabilityBar(const Object& row, const Object& item) {
    constexpr float kWhole = 100.0f;
    const ItemKind kind = ItemKindOf(item);
    // The kind alone is not enough: an item without an Item_Durability component gets no bar.
    // Neither does a row template that lacks the panel.
    if ((kind != ItemKind::Melee && kind != ItemKind::FlashLight) || !item.get<Item_Durability>()) return;
    const Ref<Object> bar = row.find("PanelButtonDurability");
    if (!bar) return;
    bar->setActive(true);
    // From the stats: the item's own bar catches up with a loaded value only when the item is next shown.
    bar->find<Image>("ImageButtonDurability")->fill = item.get<Item_Info>()->GetItemDurability() / kWhole;
}

void AddRows(Component& owner, const Template& uiButton, const ItemList& items,
             const std::function<void(int)>& onClick,
             const std::function<Ref<Object>(const Object& item)>& contentFor, DurabilityBar durabilityBar) {
    // The index also counts the items that get no row, so it stays valid for the caller's list:
    // for a gun, an empty entry and a bat, the clicks pass 0 and 2. Each click handler holds its
    // own copy of `onClick`, because it outlives this call.
    for (int index = 0; const Ref<Object>& item : items) {
        if (const Ref<Object> content = item ? contentFor(*item) : nullptr) {
            AddItemRow(owner, uiButton, *content, *item, [onClick, index] { onClick(index); }, durabilityBar);
        }
        ++index;
    }
}

}  // namespace

// Resources end up in the default branch, so the tabbed lists leave them out, while FillItemRows
// still shows them.
std::optional<std::size_t> TabOf(const Object& item) {
    switch (ItemKindOf(item)) {
        case ItemKind::Gun:
        case ItemKind::Grenade:
        case ItemKind::FireBomb:
        case ItemKind::Bottle: return 0;
        case ItemKind::Melee: return 1;
        case ItemKind::Health:
        case ItemKind::Mind: return 2;
        case ItemKind::Fuse:
        case ItemKind::FlashLight: return 3;
        default: return std::nullopt;
    }
}

void ClearRows(const Object& content) {
    for (const Ref<Object>& row : content.children()) {
        // Hidden before it is destroyed, so that an old row does not show beside its replacement
        // even if the destruction takes effect later.
        row->setActive(false);
        row->destroy();
    }
}

Object& AddItemRow(Component& owner, const Template& uiButton, Object& content, const Object& item,
                   std::function<void()> onClick, DurabilityBar durabilityBar) {
    Object& row = *owner.instantiate(uiButton, content);
    row.get<Button>()->clicked.subscribe(&owner, std::move(onClick));
    row.find<Image>("ImageInfoItem")->sprite = item.find<Image>("ImageInfo")->sprite;

    Label& amount = *row.find<Label>("TextAmmo");
    amount.text = AmountOf(item);
    amount.object().setActive(!amount.text.empty());

    Label& weight = *row.find<Label>("TextInvenWeight");
    // Resources show a quantity but no weight, and the template's label must not stay visible with
    // its placeholder.
    if (ItemKindOf(item) == ItemKind::Resource) {
        weight.object().setActive(false);
    } else {
        weight.text = toText(item.get<Item_Info>()->GetItemWeight());
    }
    if (durabilityBar == DurabilityBar::Shown) ShowDurabilityBar(row, item);
    return row;
}

void FillItemRows(Component& owner, const Template& uiButton, Object& content, const ItemList& items,
                  const std::function<void(int)>& onClick, DurabilityBar durabilityBar) {
    ClearRows(content);
    AddRows(
        owner, uiButton, items, onClick,
        [&content](const Object& item) -> Ref<Object> {
            // Only objects of no known kind are left out.
            return ItemKindOf(item) == ItemKind::None ? nullptr : &content;
        },
        durabilityBar);
}

void FillTabbedItemRows(Component& owner, const Template& uiButton, const Object& panel,
                        const ItemList& items, const std::function<void(int)>& onClick) {
    const auto contentOf = [&panel](std::string_view tab) {
        return panel.find(concat("Scroll View ", tab, "/Viewport/Content"));
    };
    // Every tab is cleared, not just those about to be filled, or a tab whose last item has gone
    // would keep its row. For "Melee" the path is "Scroll View Melee/Viewport/Content".
    for (const std::string_view tab : kItemTabs) ClearRows(*contentOf(tab));
    AddRows(
        owner, uiButton, items, onClick,
        [&contentOf](const Object& item) {
            const auto tab = TabOf(item);
            return tab ? contentOf(kItemTabs[*tab]) : nullptr;
        },
        DurabilityBar::Shown);
}

Ref<Object> ItemAt(const ItemList& items, int index) {
    // The comparison is signed, so -1 is refused before the cast could turn it into a huge index.
    return index >= 0 && index < std::ssize(items) ? items[static_cast<std::size_t>(index)] : nullptr;
}

bool IsHeldBy(Ref<Object> item, Ref<Object> holder) {
    // The null test comes first, so the result of ItemAt can be passed in unchecked.
    return item && item->parent() == holder;
}

}  // namespace Tolvane
