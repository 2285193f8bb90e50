#include "game/player/inventory/ItemListSave.h"

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "game/core/flow/GameManager_Serializer.h"
#include "game/items/Item_Info.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using namespace engine;
using Serializer = GameManager_Serializer;

REGISTER_COMPONENT(Player_SaveLoad);
REGISTER_COMPONENT(Room_SaveLoad);

void ItemListSave::onEnable() {
    holder = findTagged(tag);
    ListenToState(&ItemListSave::NewItemList, &ItemListSave::SaveAllItems, &ItemListSave::LoadAllItems);
}

void ItemListSave::NewItemList() {
    store().remove(CountKey());
}

void ItemListSave::SaveAllItems() {
    std::vector<Record> records;
    for (const Ref<Object>& item : holder->children()) {
        const Item_Info& info = *item->get<Item_Info>();
        records.push_back({info.GetItemInfoName(), info.GetItemDurability(), info.GetItemAmmo()});
    }
    records.insert(records.end(), unplaced.begin(), unplaced.end());
    if (records.empty()) {
        NewItemList();
        return;
    }

    int index = 0;
    for (const Record& record : records) {
        store().setString(Key("NAME", index), Serializer::ObjectToStringSerialize(record.name));
        store().setString(Key("DURABILITY", index), Serializer::ObjectToStringSerialize(record.durability));
        store().setString(Key("AMMO", index), Serializer::ObjectToStringSerialize(record.ammo));
        ++index;
    }
    store().setInt(CountKey(), index);
}

void ItemListSave::LoadAllItems() {
    // Whatever the count claims, there cannot be more entries than the store has keys.
    const int count = std::min(store().getInt(CountKey()), static_cast<int>(store().values().size()));
    unplaced.clear();
    int missing = 0;
    for (int index = 0; index < count; ++index) {
        if (!store().has(Key("NAME", index))) {
            ++missing;
        } else if (auto record = ReadRecord(index)) {
            unplaced.push_back(std::move(*record));
        }
    }
    if (missing > 0) log::warning(CountKey(), " counts items that are not in the store");
    start(ItemAllSetAction());
}

std::optional<ItemListSave::Record> ItemListSave::ReadRecord(int index) const {
    constexpr float kWhole = 100.0f;
    try {
        const auto durability = Serializer::Deserialize<float>(store().getString(Key("DURABILITY", index)));
        return Record{Serializer::Deserialize<std::string>(store().getString(Key("NAME", index))),
                      std::isnan(durability) ? 0.0f : clamp(durability, 0.0f, kWhole),
                      std::max(Serializer::Deserialize<int>(store().getString(Key("AMMO", index))), 0)};
    } catch (const Serializer::FormatError& error) {
        log::warning("skipped the saved item ", Key("NAME", index), ": ", error.what());
        return std::nullopt;
    }
}

Sequence ItemListSave::ItemAllSetAction() {
    co_await nextFrame();  // the pool fills at its first frame
    for (; !unplaced.empty(); unplaced.pop_front()) {
        const Record record = unplaced.front();
        if (!ObjectPooling_Item::instance->Holds(record.name)) {
            log::warning("skipped a saved item of the unknown kind \"", record.name, "\"");
            continue;
        }
        const Ref<Object> item = ObjectPooling_Item::instance->GetItemAllQueue(record.name);
        co_await nextFrame();

        item->get<Item_Info>()->SetItemDurability(record.durability);
        item->get<Item_Info>()->SetItemAmmo(record.ammo);
        // Past the weight test: what was carried when the game was saved is never left behind.
        item->get<Item_Master>()->CallEventMoveRoom(holder);
    }
}

void Player_SaveLoad::NewItemList() {
    constexpr int kBareHandSwing = 6;
    Kestrune::StateManager& states = *get<Kestrune::StateManager>();
    states.meleeAtkA = kBareHandSwing;
    states.meleeAtkB = kBareHandSwing;
    ItemListSave::NewItemList();
}

}  // namespace Tolvane
