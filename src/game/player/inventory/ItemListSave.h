#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// Saves the items under one object as a flat list in the store, and restores them from the item pool, one
/// a frame from the second frame after the load.
class ItemListSave : public GameComponent {
protected:
    /// `keyPrefix` is followed by "COUNT", or by "NAME", "DURABILITY" or "AMMO" and an index.
    ItemListSave(std::string_view keyPrefix, std::string_view holderTag)
        : prefix(keyPrefix), tag(holderTag) {}

    /// On a new game, and at a save with no item. The indexed keys stay; nothing reads past the count.
    virtual void NewItemList();

private:
    /// A value that could not be read is nothing: the item keeps what it comes out of the pool with, whole
    /// and loaded. Taken as 0, it would break the item as soon as it is held.
    struct Record {
        std::string name;
        std::optional<float> durability;
        std::optional<int> ammo;
    };

    void onEnable() override;
    void SaveAllItems();
    void LoadAllItems();
    /// Nothing for an item whose name cannot be read. A damaged value costs only itself.
    std::optional<Record> ReadRecord(int index) const;
    /// The value under `key`, or nothing, with a warning that names the key and says `otherwise`.
    template <class T>
    std::optional<T> ReadValue(const std::string& key, std::string_view otherwise) const;
    engine::Sequence ItemAllSetAction();
    std::string Key(std::string_view field, int index) const { return engine::concat(prefix, field, index); }
    std::string CountKey() const { return engine::concat(prefix, "COUNT"); }

    std::string_view prefix;
    std::string_view tag;
    engine::Ref<engine::Object> holder;
    std::deque<Record> unplaced;  ///< loaded but not yet under the holder; a save keeps these too
};

/// The carried items.
class Player_SaveLoad : public ItemListSave {
public:
    Player_SaveLoad() : ItemListSave("INVENTORY_SAVE_KEY_", tags::PlayerInventory) {}

private:
    void NewItemList() override;
};

/// The bench's storage. Scenes without the bench leave its keys alone.
class Room_SaveLoad : public ItemListSave {
public:
    Room_SaveLoad() : ItemListSave("STORAGE_SAVE_KEY_", tags::RoomStorage) {}
};

}  // namespace Tolvane
