#include "game/CarryingTest.h"
#include "game/core/flow/GameManager_Serializer.h"
#include "game/player/controller/StateManager.h"
#include "game/ui/PanelToggles.h"

namespace {

using namespace engine;
using namespace Tolvane;
using testing::ElementsAre;
using testing::IsEmpty;

class InventoryTest : public test::CarryingTest {
protected:
    bool fistsAreUp() { return get<Kestrune::StateManager>("@Player").isFist; }
    int shownItems() {
        return static_cast<int>(
            std::ranges::count_if(object("@PlayerInventory").childList(), &Object::isActive));
    }
    void drop(Object& item) {
        item.setActive(true);
        item.get<Item_Master>()->CallEventObjectDrop();
        frames(2);
    }
    Object& layOut(std::string_view name) {
        Object& item = *ObjectPooling_Item::instance->GetItemAllQueue(name);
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
    EXPECT_EQ(inHands(), "Pistol");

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
    const std::pair<const char*, const char*> inPanel[] = {
        {"PanelInventoryGun/Content/[1]", "Revolver"}, {"PanelInventoryMelee/Content/[0]", "Hammer"},
        {"ButtonInventoryGrenade", "Grenade"},         {"ButtonInventoryFireBomb", "FireBomb"},
        {"ButtonInventoryBottle", "Bottle"},           {"ButtonInventoryFist", "fists"},
    };
    for (const auto& [button, item] : inPanel) {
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
    EXPECT_TRUE(light.isActive());
    play("tap ButtonFlashLight");
    EXPECT_FALSE(light.isActive());
}

TEST_F(InventoryTest, ItemsComeBackInOrderWithTheirValuesEvenBeyondTheWeightLimit) {
    give("Hmg").get<Item_Info>()->SetItemAmmo(7);
    give("LongSword");
    give("Hammer").get<Item_Info>()->SetItemDurability(42.5f);
    setCount(resources::Parts, 9);
    ASSERT_TRUE(player().isFullWeight);
    save();

    resume();
    frames(2);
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

TEST_F(InventoryTest, ABadSavedEntryCostsOnlyItself) {
    for (const char* name : {"Hammer", "Fuse", "Bottle"}) give(name);
    give("Pistol").get<Item_Info>()->SetItemAmmo(7);
    save();
    store().setString("INVENTORY_SAVE_KEY_NAME0",
                      GameManager_Serializer::ObjectToStringSerialize(std::string("Teapot")));
    store().setString("INVENTORY_SAVE_KEY_AMMO1", "garbage");
    store().remove("INVENTORY_SAVE_KEY_NAME2");
    store().setInt("INVENTORY_SAVE_KEY_COUNT", 2000000000);
    frames(1);

    resume();
    wait(1.0f);
    EXPECT_THAT(carried(), ElementsAre("Pistol"));
    EXPECT_EQ(get<Item_Info>("@PlayerInventory/Pistol").GetItemAmmo(), 7);
}

TEST_F(InventoryTest, ALossTakesAllOrNothing) {
    setCount(resources::Parts, 2);
    hub().CallEventCheckCanDropResource(resources::Parts, 3);
    EXPECT_EQ(count(resources::Parts), 2);
    hub().CallEventCheckCanDropResource(resources::Parts, 2);
    EXPECT_EQ(count(resources::Parts), 0);
}

TEST_F(InventoryTest, AFieldKitIsMadeIntoTheInventoryOrLiesAtTheFeet) {
    const char* make = "tap CanvasPlayerPopup/PanelMakeHealth/ButtonMakeKit";
    play("tap ButtonPlayerUIPopup\ntap PanelPlayerPopupButton/ButtonMakeKit\n", make);
    EXPECT_TRUE(heard(gameSounds::ErrorSound));

    setCount(resources::Cloth, 4);
    setCount(resources::Alcohol, 2);
    play(make, "\nwait 4");
    EXPECT_THAT(carried(), ElementsAre("Health"));
    EXPECT_EQ(count(resources::Cloth), 2);
    EXPECT_EQ(play("text CanvasPlayerPopup/PanelMakeHealth/currentQuantity"), "1");

    play(make);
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

    play("tap PanelFarmingInventoryItem/Content/[0]\nwait 1");
    EXPECT_THAT(carried(), IsEmpty());
    EXPECT_EQ(play("children PanelFarmingItem/Content").size(), 2U);
    play("tap PanelFarmingItem/Content/[0]\nframes 5");
    EXPECT_EQ(carried().size(), 1U);
}

TEST_F(InventoryTest, ARowOfThePopupOpensItsItemsInformation) {
    give("Hammer");
    give("Fuse");
    play(
        "tap ButtonPlayerUIPopup\ntap ButtonPlayerEtcPopup\ntap 'PanelInventoryAll/Scroll View "
        "Etc/Content/[0]'\nwait 0.3");
    EXPECT_EQ(play("text CanvasItemInformation/TextInfoName"), "Fuse");
    EXPECT_EQ(play("text TextCurrentWeight"), "4");
}

}  // namespace
