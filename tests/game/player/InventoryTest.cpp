/*
 * Hands items to the player, changes hands, drops, crafts or exchanges them through events and
 * taps, and compares the carried list, the item in the hands and the resource counts. Requests
 * take effect in later frames, so the tests let frames pass before they look. The save tests send
 * the inventory through save(), the key-value store and resume(), where items return one after
 * another, so the time between resume() and a check decides what is already there.
 */
#include "game/CarryingTest.h"
#include "game/core/flow/GameManager_Serializer.h"
#include "game/player/controller/StateManager.h"
#include "game/ui/PanelToggles.h"

namespace {

using namespace engine;
using namespace Tolvane;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InventoryTest : public test::CarryingTest {
protected:
    bool fistsAreUp() { return get<Kestrune::StateManager>("@Player").isFist; }
    // Carried items are children of the inventory object, and those not in the hands are inactive.
    // More than one active child means that two items are out at once, except for the flashlight,
    // which stays lit beside another item.
    int shownItems() {
        return static_cast<int>(
            std::ranges::count_if(object("@PlayerInventory").childList(), &Object::isActive));
    }
    void drop(Object& item) {
        // A stowed item is inactive, so it is switched on before the drop event is raised on it.
        item.setActive(true);
        item.get<Item_Master>()->CallEventObjectDrop();
        frames(2);
    }
    Object& layOut(std::string_view name) {
        Object& item = *ObjectPooling_Item::instance->GetItemAllQueue(name);
        // The place is given in the player's own space, a little to the side and 0.8 ahead, so the
        // item lies within reach whichever way the player faces.
        item.setPosition(object("@Player").toWorldPoint({0.3f, 0.3f, 0.8f}));
        wait(1.0f);
        return item;
    }
};

TEST_F(InventoryTest, TheFirstItemOfAKindJumpsIntoTheHandsAndFistsNeedEmptyOnes) {
    EXPECT_TRUE(fistsAreUp());
    Object& hammer = give("Hammer");
    Object& pistol = give("Pistol");
    Object& revolver = give("Revolver");
    // The pistol is the first gun and takes the hands from the hammer. The revolver is a second
    // gun and goes straight into the inventory.
    EXPECT_EQ(inHands(), "Pistol");

    // Dropping an item that is not in the hands must leave the hands as they are. Only when the
    // last gun is gone do the fists come up.
    drop(hammer);
    hub().CallEventExitingEnd();
    EXPECT_EQ(inHands(), "Pistol");
    EXPECT_FALSE(fistsAreUp());

    drop(pistol);
    EXPECT_EQ(inHands(), "Revolver");
    drop(revolver);
    EXPECT_EQ(inHands(), "fists");
    EXPECT_TRUE(fistsAreUp());
}

TEST_F(InventoryTest, OfTwoRequestsInOneFrameTheNewerWins) {
    give("Pistol");
    give("Hammer");
    // Both requests are made before a frame passes, so neither has been carried out when the
    // second arrives. The single shown item proves that the melee request left nothing behind.
    player().CallEventQuickChangeMelee(0);
    player().CallEventQuickChangeGun(0);
    frames(2);
    EXPECT_EQ(inHands(), "Pistol");
    EXPECT_EQ(shownItems(), 1);
}

TEST_F(InventoryTest, EveryButtonTakesItsItem) {
    for (const char* name :
         {"Pistol", "Revolver", "Hammer", "Grenade", "FireBomb", "Bottle", "Health", "Mexit"})
        give(name);
    // The paths depend on the order in which the items were given: the revolver is [1] because the
    // pistol came before it, and the hammer is [0] in a list of its own.
    const std::pair<const char*, const char*> inPanel[] = {
        {"PanelInventoryGun/Content/[1]", "Revolver"}, {"PanelInventoryMelee/Content/[0]", "Hammer"},
        {"ButtonInventoryGrenade", "Grenade"},         {"ButtonInventoryFireBomb", "FireBomb"},
        {"ButtonInventoryBottle", "Bottle"},           {"ButtonInventoryFist", "fists"},
    };
    for (const auto& [button, item] : inPanel) {
        // The panel is opened anew for each row, because choosing an item closes it and frees
        // movement again.
        get<GameManager_ToggleInventoryWeaponUI>("@GameManager").Request();
        play("frames 2\ntap CanvasInventoryWeapon/", button, "\nframes 3");
        EXPECT_EQ(inHands(), item);
        EXPECT_FALSE(hub().isMoveStop);
    }
    play("tap ButtonInventoryHealth\nframes 2");
    EXPECT_EQ(inHands(), "Health");
    play("tap ButtonInventoryMind\nframes 2");
    EXPECT_EQ(inHands(), "Mexit");
}

TEST_F(InventoryTest, TheFlashlightStaysLitWhileTheHandsChange) {
    Object& light = give("FlashLight");
    play("tap ButtonFlashLight");
    give("Pistol");
    // The pistol has taken the hands by now, yet the light is still active: it goes out only by
    // its own button.
    EXPECT_TRUE(light.isActive());
    play("tap ButtonFlashLight");
    EXPECT_FALSE(light.isActive());
}

TEST_F(InventoryTest, ItemsComeBackInOrderWithTheirValuesEvenBeyondTheWeightLimit) {
    give("Hmg").get<Item_Info>()->SetItemAmmo(7);
    give("LongSword");
    give("Hammer").get<Item_Info>()->SetItemDurability(42.5f);
    setCount(resources::Parts, 9);
    // Makes sure that the load really is over the limit. Below it, the restore would never meet
    // the weight check that this test is about.
    ASSERT_TRUE(player().isFullWeight);
    save();

    resume();
    frames(2);
    // The restore is spread over frames, and after two of them only the first item is back. The
    // save that follows must still keep the two items that have not returned, or the second resume
    // would lose them.
    ASSERT_THAT(carried(), ElementsAre("Hmg"));
    save();  // in the middle of the restore

    resume();
    wait(1.0f);
    EXPECT_THAT(carried(), ElementsAre("Hmg", "LongSword", "Hammer"));
    EXPECT_EQ(get<Item_Info>("@PlayerInventory/Hmg").GetItemAmmo(), 7);
    EXPECT_EQ(get<Item_Info>("@PlayerInventory/Hammer").GetItemDurability(), 42.5f);
    EXPECT_EQ(shownItems(), 1);
    EXPECT_EQ(count(resources::Parts), 9);
}

// What a damaged entry of a saved item costs: an unreadable name skips only that item; an unreadable
// durability or ammunition leaves that value as a new item has it, and the next save keeps the item whole.
TEST_F(InventoryTest, ADamagedSavedValueCostsOnlyItself) {
    using Serializer = GameManager_Serializer;
    // The kinds fail at different depths: no entry, text that cannot be decoded, a record cut
    // short, a sound record of another type, a number where text belongs, and a readable name that
    // no item has.
    enum class Damage { Missing, NotBase64, Truncated, OtherRecord, JsonInt, UnknownKind };
    constexpr int kLoaded = -1;  // as the pool hands the item out
    struct Case {
        std::string_view field;
        Damage damage;
        std::string_view item;  ///< saved with 42.5 durability and 7 rounds
        bool comesBack;
        float durability = 0.0f;
        int ammo = 0;
    };
    // The order of the rows is part of the test. Items are given in this order, so a row's index
    // is also the number of its saved slot, and a new row moves the slots of those below it.
    const Case cases[] = {
        {"NAME", Damage::Missing, "Revolver", false},
        {"NAME", Damage::NotBase64, "Revolver", false},
        {"NAME", Damage::Truncated, "Revolver", false},
        {"NAME", Damage::OtherRecord, "Revolver", false},
        {"NAME", Damage::JsonInt, "Revolver", false},
        {"NAME", Damage::UnknownKind, "Revolver", false},
        {"DURABILITY", Damage::Missing, "Hammer", true, 100.0f, 7},
        {"DURABILITY", Damage::NotBase64, "Hammer", true, 100.0f, 7},
        {"DURABILITY", Damage::Truncated, "Hammer", true, 100.0f, 7},
        {"DURABILITY", Damage::OtherRecord, "Hammer", true, 100.0f, 7},
        {"DURABILITY", Damage::JsonInt, "Hammer", true, 100.0f, 7},
        {"AMMO", Damage::Missing, "Pistol", true, 42.5f, kLoaded},
        {"AMMO", Damage::NotBase64, "Pistol", true, 42.5f, kLoaded},
        {"AMMO", Damage::Truncated, "Pistol", true, 42.5f, kLoaded},
        {"AMMO", Damage::OtherRecord, "Pistol", true, 42.5f, kLoaded},
        {"AMMO", Damage::JsonInt, "Pistol", true, 42.5f, kLoaded},
        {"", {}, "Bottle", true, 42.5f, 7},  // whole
    };
    // For NAME and 3 this gives INVENTORY_SAVE_KEY_NAME3.
    const auto key = [](std::string_view field, std::size_t index) {
        return concat("INVENTORY_SAVE_KEY_", field, index);
    };
    // A value of a type that the field does not hold.
    const auto otherType = [](std::string_view field) -> Serializer::Value {
        return field == "NAME" ? Serializer::Value(7) : field == "AMMO" ? Serializer::Value(7.0f) : "7";
    };
    int loaded = 0;
    for (const Case& row : cases) {
        Item_Info& info = *give(row.item).get<Item_Info>();
        // Has to be read before SetItemAmmo(7) below overwrites it, as it is the value expected
        // back when the saved ammunition cannot be read.
        if (row.item == "Pistol") loaded = info.GetItemAmmo();
        info.SetItemDurability(42.5f);
        info.SetItemAmmo(7);
    }
    save();

    for (std::size_t index = 0; const Case& row : cases) {
        const std::string damaged = key(row.field, index++);
        const std::string text = store().getString(damaged);
        switch (row.damage) {
            case Damage::Missing: store().remove(damaged); break;
            case Damage::NotBase64: store().setString(damaged, "not Base64!"); break;
            // Keeps about half of the text, rounded down to a multiple of four: 44 characters
            // become 44 / 8 * 4 = 20. Base64 works in groups of four, so the text still decodes
            // and it is the record inside that is incomplete.
            case Damage::Truncated: store().setString(damaged, text.substr(0, text.size() / 8 * 4)); break;
            case Damage::OtherRecord:
                store().setString(damaged, Serializer::ObjectToStringSerialize(otherType(row.field)));
                break;
            case Damage::JsonInt: store().setInt(damaged, 5); break;
            case Damage::UnknownKind:
                store().setString(damaged, Serializer::ObjectToStringSerialize(std::string("Teapot")));
                break;
        }
    }
    // Far more than the 17 items saved. The restore must still be done within the wait below, so
    // it cannot work through the count slot by slot at the pace of the items.
    store().setInt("INVENTORY_SAVE_KEY_COUNT", 2000000000);
    frames(1);

    // The capture spans the wait as well, since warnings can come from items restored in later
    // frames.
    testing::internal::CaptureStderr();
    resume();
    wait(1.0f);
    const std::string warnings = testing::internal::GetCapturedStderr();
    for (std::size_t index = 0; const Case& row : cases) {
        // A missing name is only counted.
        const std::string damaged = key(row.field, index++);
        // The space after the key closes it off, so that a key ending in 1 is not found inside one
        // ending in 10. An unknown kind is recognised by its name instead, because its entry could
        // be read.
        if (!row.field.empty() && !(row.field == "NAME" && row.damage == Damage::Missing))
            EXPECT_THAT(warnings, HasSubstr(row.damage == Damage::UnknownKind ? "Teapot" : damaged + " "));
    }

    std::vector<const Case*> kept;
    for (const Case& row : cases) {
        // Six of the 17 rows have a ruined name, which leaves 11 in table order.
        if (row.comesBack) kept.push_back(&row);
    }
    const auto expectKept = [&] {
        const auto& items = object("@PlayerInventory").childList();
        // Guards the indexing below. ASSERT leaves only the lambda, so the test itself goes on
        // after a failure here.
        ASSERT_EQ(items.size(), kept.size());
        for (std::size_t index = 0; index < kept.size(); ++index) {
            const Case& row = *kept[index];
            const Item_Info& info = *items[index]->get<Item_Info>();
            EXPECT_EQ(info.GetItemInfoName(), row.item) << index;
            EXPECT_EQ(info.GetItemDurability(), row.durability) << index;
            EXPECT_EQ(info.GetItemAmmo(), row.ammo == kLoaded ? loaded : row.ammo) << index;
        }
    };
    expectKept();

    save();
    // The new save replaces the false count and closes the gaps: the first kept item was in slot 6
    // and is now in slot 0. Its values are read straight from the store, so a fault in saving is
    // not mistaken for one in loading.
    ASSERT_EQ(store().getInt("INVENTORY_SAVE_KEY_COUNT"), static_cast<int>(kept.size()));
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const Case& row = *kept[index];
        EXPECT_EQ(Serializer::Deserialize<std::string>(store().getString(key("NAME", index))), row.item);
        EXPECT_EQ(Serializer::Deserialize<float>(store().getString(key("DURABILITY", index))),
                  row.durability);
        EXPECT_EQ(Serializer::Deserialize<int>(store().getString(key("AMMO", index))),
                  row.ammo == kLoaded ? loaded : row.ammo);
    }

    // Loads the rewritten save, which must give the same items and values without any damaged
    // entry to repair.
    resume();
    wait(1.0f);
    expectKept();
}

TEST_F(InventoryTest, ALossTakesAllOrNothing) {
    setCount(resources::Parts, 2);
    // Three are asked for and two are there, so nothing may be taken. Asking for exactly two then
    // empties the stock.
    hub().CallEventCheckCanDropResource(resources::Parts, 3);
    EXPECT_EQ(count(resources::Parts), 2);
    hub().CallEventCheckCanDropResource(resources::Parts, 2);
    EXPECT_EQ(count(resources::Parts), 0);
}

TEST_F(InventoryTest, AFieldKitIsMadeIntoTheInventoryOrLiesAtTheFeet) {
    const char* make = "tap CanvasPlayerPopup/PanelMakeHealth/ButtonMakeKit";
    play("tap ButtonPlayerUIPopup\ntap PanelPlayerPopupButton/ButtonMakeKit\n", make);
    // The first attempt is made without materials and must be refused.
    EXPECT_TRUE(heard(gameSounds::ErrorSound));

    // Enough cloth for two kits: one takes two, which leaves two for the kit started further down.
    setCount(resources::Cloth, 4);
    setCount(resources::Alcohol, 2);
    play(make, "\nwait 4");
    EXPECT_THAT(carried(), ElementsAre("Health"));
    EXPECT_EQ(count(resources::Cloth), 2);
    EXPECT_EQ(play("text CanvasPlayerPopup/PanelMakeHealth/currentQuantity"), "1");

    play(make);
    // These arrive while the second kit is still being made, and leave no room for its weight. The
    // finished kit must then lie near the player, with no parent, and not be lost or forced into
    // the inventory.
    give("Hmg");
    give("Hammer");
    wait(4.0f);
    EXPECT_THAT(carried(), ElementsAre("Health", "Hmg", "Hammer"));
    const auto lying = world().findTagged(tags::Health);
    ASSERT_TRUE(lying);
    EXPECT_FALSE(lying->parent());
    EXPECT_LT(distance(lying->position(), object("@Player").position()), 2.0f);
}

TEST_F(InventoryTest, TheExchangeTakesAndDropsAndLeavesWhatIsTooHeavy) {
    give("Hmg");
    Object& launcher = layOut("Rpg");
    play("tap ButtonFarming\nframes 10\nsounds\ntap PanelFarmingItem/Content/[0]\nframes 5");
    EXPECT_TRUE(heard(gameSounds::ErrorSound));
    EXPECT_TRUE(launcher.isActive());

    // Putting down the gun frees the weight that kept the launcher out. The nearby list then has
    // two rows, and the check after the next tap asks only that one item was taken, not which.
    play("tap PanelFarmingInventoryItem/Content/[0]\nwait 1");
    EXPECT_THAT(carried(), IsEmpty());
    EXPECT_EQ(play("children PanelFarmingItem/Content").size(), 2U);
    play("tap PanelFarmingItem/Content/[0]\nframes 5");
    EXPECT_EQ(carried().size(), 1U);
}

TEST_F(InventoryTest, OfTheExchangeOnlyTheNearbyListShowsADurabilityBar) {
    // Even with a row that has room for one.
    play("set @Player Player_ChangeInventoryItem.uiButton '\"ButtonInfoDurability\"'");
    give("Hammer");
    layOut("LongSword");
    play("tap ButtonFarming\nframes 10");
    // Asks about the first row of the given list. Each list has exactly the one item put there for
    // it, so index 0 is enough.
    const auto bar = [&](std::string_view list) {
        return play("shown ", list, "/Content/[0]/PanelButtonDurability").get<bool>();
    };
    EXPECT_TRUE(bar("PanelFarmingItem"));
    EXPECT_FALSE(bar("PanelFarmingInventoryItem"));
    // The player's own list gives the durability as text in place of the bar.
    EXPECT_EQ(play("text PanelFarmingInventoryItem/Content/[0]/TextAmmo"), "100 %");
}

TEST_F(InventoryTest, ARowOfThePopupOpensItsItemsInformation) {
    give("Hammer");
    give("Fuse");
    // The fuse was given second but is row [0], because the hammer does not appear in this list. A
    // row opened by its place in the whole inventory would show the hammer.
    play(
        "tap ButtonPlayerUIPopup\ntap ButtonPlayerEtcPopup\ntap 'PanelInventoryAll/Scroll View "
        "Etc/Content/[0]'\nwait 0.3");
    EXPECT_EQ(play("text CanvasItemInformation/TextInfoName"), "Fuse");
    EXPECT_EQ(play("text TextCurrentWeight"), "4");
}

}  // namespace
