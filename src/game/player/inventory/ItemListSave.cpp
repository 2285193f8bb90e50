/*
 * Writes the items under a holder to the store as numbered text entries plus a count, and brings
 * them back through the item pool. Loading has two stages: the entries are first read and checked
 * into a queue, then a sequence takes the queue's items from the pool one by one and moves them
 * under the holder. A save made in between combines the holder's children with the queue, so items
 * still waiting are not lost. Damaged entries are logged and cost as little as possible.
 */
#include "game/player/inventory/ItemListSave.h"

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "game/core/flow/GameManager_Serializer.h"
#include "game/items/Item_Info.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/controller/StateManager.h"
#include "game/progress/AdvertOffers.h"

namespace Tolvane {

using namespace engine;
using Serializer = GameManager_Serializer;

REGISTER_COMPONENT(Player_SaveLoad);
REGISTER_COMPONENT(Room_SaveLoad);

namespace {
// NaN compares false with everything, so a range clamp cannot be relied on to catch it; ReadValue
// turns it away first. The test is compiled only for floating-point types, as ReadValue also
// serves text and whole numbers.
template <class T>
bool IsNan(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return std::isnan(value);
    } else {
        return false;
    }
}
}  // namespace

void ItemListSave::onEnable() {
    holder = findTagged(tag);
    ListenToState(&ItemListSave::NewItemList, &ItemListSave::SaveAllItems, &ItemListSave::LoadAllItems);
}

void ItemListSave::NewItemList() {
    store().remove(CountKey());
}

void ItemListSave::SaveAllItems() {
    // A weapon that an advert lent is taken back after its battle, and no battle is saved.
    const Ref<GameManager_ToggleAdsItemUI> lender = OnGameManager<GameManager_ToggleAdsItemUI>();
    // Without a lender this is null, which matches no child, so every item is saved.
    const Ref<Object> lent = lender ? lender->currentDropItem : nullptr;
    std::vector<Record> records;
    for (const Ref<Object>& item : holder->children()) {
        if (item == lent) continue;
        const Item_Info& info = *item->get<Item_Info>();
        records.push_back({info.GetItemInfoName(), info.GetItemDurability(), info.GetItemAmmo()});
    }
    // The queue is emptied from the front, so placed items come first and the order survives. With
    // three loaded and one placed, the child gets index 0 and the two waiting records get 1 and 2.
    records.insert(records.end(), unplaced.begin(), unplaced.end());
    // The call is virtual: for the carried items it also resets the two melee swing numbers, not
    // just the count.
    if (records.empty()) {
        NewItemList();
        return;
    }

    // An item still on its way from the pool may have a value that is not yet known: it stays unknown.
    const auto text = [](const auto& value) {
        return value ? Serializer::ObjectToStringSerialize(*value) : "";
    };
    int index = 0;
    for (const Record& record : records) {
        store().setString(Key("NAME", index), Serializer::ObjectToStringSerialize(record.name));
        store().setString(Key("DURABILITY", index), text(record.durability));
        store().setString(Key("AMMO", index), text(record.ammo));
        ++index;
    }
    store().setInt(CountKey(), index);
}

void ItemListSave::LoadAllItems() {
    // Whatever the count claims, there cannot be more entries than the store has keys.
    const int count = std::min(store().getInt(CountKey()), static_cast<int>(store().values().size()));
    // Leftovers of an earlier load would otherwise be queued a second time.
    unplaced.clear();
    int missing = 0;
    for (int index = 0; index < count; ++index) {
        if (!store().has(Key("NAME", index))) {
            ++missing;
        } else if (auto record = ReadRecord(index)) {
            unplaced.push_back(std::move(*record));
        }
    }
    // A gap does not end the loop, so entries after it are still restored, and all gaps share one
    // warning.
    if (missing > 0) log::warning(CountKey(), " counts items that are not in the store");
    start(ItemAllSetAction());
}

std::optional<ItemListSave::Record> ItemListSave::ReadRecord(int index) const {
    auto name = ReadValue<std::string>(Key("NAME", index), "the item is skipped");
    if (!name) return std::nullopt;
    constexpr float kWhole = 100.0f;
    // Both values start out as nothing and are filled only if readable. Readable ones are forced
    // into range: a durability of 130 becomes 100, and an ammo count of -3 becomes 0.
    Record record{.name = std::move(*name)};
    if (const auto durability = ReadValue<float>(Key("DURABILITY", index), "the item comes back whole"))
        record.durability = clamp(*durability, 0.0f, kWhole);
    if (const auto ammo = ReadValue<int>(Key("AMMO", index), "the item comes back loaded"))
        record.ammo = std::max(*ammo, 0);
    return record;
}

// A good value returns from inside the try block; every other path sets `fault` and falls through
// to the single warning at the end. Only FormatError is caught, so any other exception passes to
// the caller.
template <class T>
std::optional<T> ItemListSave::ReadValue(const std::string& key, std::string_view otherwise) const {
    const auto found = store().values().find(key);
    const auto* text = found == store().values().end() ? nullptr : std::get_if<std::string>(&found->second);
    std::string fault;
    if (found == store().values().end()) {
        fault = "is missing";
    } else if (!text) {
        fault = "is not stored as text";
    } else if (text->empty()) {
        fault = "is empty";
    } else {
        try {
            T value = Serializer::Deserialize<T>(*text);
            if (!IsNan(value)) return value;
            fault = "is no number";
        } catch (const Serializer::FormatError& error) {
            fault = concat("is damaged: ", error.what());
        }
    }
    log::warning("the saved ", key, " ", fault, "; ", otherwise);
    return std::nullopt;
}

Sequence ItemListSave::ItemAllSetAction() {
    co_await nextFrame();  // the pool fills at its first frame
    // The record leaves the queue only after its item has been moved, with no wait in between, so
    // a save during the wait below still finds it there. `continue` also pops, which drops an
    // unknown kind without spending a frame.
    for (; !unplaced.empty(); unplaced.pop_front()) {
        const Record record = unplaced.front();
        if (!ObjectPooling_Item::instance->Holds(record.name)) {
            log::warning("skipped a saved item of the unknown kind \"", record.name, "\"");
            continue;
        }
        const Ref<Object> item = ObjectPooling_Item::instance->GetItemAllQueue(record.name);
        // Three known items loaded in frame 0 are moved in frames 2, 3 and 4.
        co_await nextFrame();

        Item_Info& info = *item->get<Item_Info>();
        if (record.durability) info.SetItemDurability(*record.durability);
        if (record.ammo) info.SetItemAmmo(*record.ammo);
        // Past the weight test: what was carried when the game was saved is never left behind.
        item->get<Item_Master>()->CallEventMoveRoom(holder);
    }
}

// The base version must still be called, or the count of the previous game would survive into the
// new one.
void Player_SaveLoad::NewItemList() {
    constexpr int kBareHandSwing = 6;
    Kestrune::StateManager& states = *get<Kestrune::StateManager>();
    states.meleeAtkA = kBareHandSwing;
    states.meleeAtkB = kBareHandSwing;
    ItemListSave::NewItemList();
}

}  // namespace Tolvane
