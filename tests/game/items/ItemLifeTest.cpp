/*
 * Takes pooled items through their whole life: out of the pool, into the inventory, dropped, used
 * up, sold, and back to the pool once. The count of returns is the measure that most tests come
 * back to, since sales, wear and interruptions can each try to return an item twice. The fixture's
 * helpers drop and pick up an item, use it up in the way its tag calls for, and open its
 * information panel.
 */
#include "engine/physics/Physics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager_Language.h"
#include "game/items/Item_FlashLighting.h"
#include "game/items/Item_UI.h"
#include "game/items/RangeTest.h"
#include "game/items/throwing/Throwing_Master.h"
#include "game/player/controller/IKHandler.h"
#include "game/player/controller/InputHandler.h"

namespace test {
namespace {

using namespace engine;
using namespace Tolvane;

class ItemLife : public RangeTest {
protected:
    void expectLiesAndIsPickedUpAgain(ObjectRef item) {
        item->setActive(true);
        item->get<Item_Master>()->CallEventObjectDrop();
        EXPECT_FALSE(item->parent());
        // A body that has turned kinematic has come to rest, so the height and the layer are read
        // after that.
        EXPECT_TRUE(waitUntil([&] { return item->get<Rigidbody>()->isKinematic; })) << "it never settles";
        EXPECT_LT(item->position().y, 0.2f);
        EXPECT_GT(item->position().y, 0.0f);
        EXPECT_EQ(item->layer(), player().layerNamed(layers::Item));
        item->get<Item_Master>()->CallEventPickupAction(object("@PlayerInventory"));
        frames(4);
    }

    // Ends an item by its own kind of use and leaves the check of the single return to the caller.
    // The last branch takes items with none of the tags above to be ones that restore health or
    // mind.
    void useUp(ObjectRef item) {
        Item_Info& stats = *item->get<Item_Info>();
        if (item->hasTag(tags::Gun)) {
            item->setActive(false);
            stats.SetItemAmmo(2);
            item->setActive(true);
            raise(item);
            fireOnce(item);
            fireOnce(item);
            lower(item);
        } else if (item->hasTag(tags::Melee)) {
            swingOnce(item);
            wait(1.5f);
            // Two heavy hits in a row: the second lands on a worn-out item and must not send it to
            // the pool again.
            item->get<Item_Master>()->CallEventDurabilityDeduction(100.0f);
            item->get<Item_Master>()->CallEventDurabilityDeduction(100.0f);
        } else if (item->hasTag(tags::Grenade)) {
            raise(item);
            throwRaised(item);
        } else if (item->hasTag(tags::FlashLight)) {
            stats.SetItemDurability(1.0f);
            play("tap ButtonFlashLight");
        } else if (item->hasTag(tags::Fuse)) {
            item->setActive(true);
            item->get<Item_Master>()->CallEventItemSell();
        } else {
            // Gives the item something to restore; the button is then held until the item switches
            // itself off.
            player().CallEventPlayerHealthDeduction(5.0f);
            player().CallEventPlayerMindDamage(5.0f);
            press(item, "PanelVirtualRecovery");
            EXPECT_TRUE(waitUntil([&] { return !item->isActive(); }));
            release(item, "PanelVirtualRecovery");
        }
    }

    void showInformation(ObjectRef item) {
        item->setActive(true);
        item->get<Item_Master>()->CallEventItemInformation();
        frames(2);
    }
};

TEST_F(ItemLife, EveryItemIsCarriedUsedUpAndPooledOnce) {
    const auto& kinds = ObjectPooling_Item::instance->kinds;
    ASSERT_EQ(kinds.size(), 43U);
    for (const auto& kind : kinds) {
        const std::string name = kind.source.name();
        SCOPED_TRACE(name);
        player().CallEventPlayerHealthIncrease(100.0f);
        // The last item's use may still block actions, so the next one waits for canAction.
        ASSERT_TRUE(waitUntil([&] { return states().canAction; }));
        // These two are taken from the pool and exploded directly, without passing through the
        // player's hands.
        const bool isZombies = name == itemNames::BombDust || name == itemNames::BombSelf;
        const ObjectRef item = isZombies ? take(name) : carry(name);
        EXPECT_EQ(item->name(), name);
        EXPECT_EQ(item->getAllInChildren<Collider>(Search::HiddenToo).size(), 1U);

        if (isZombies) {
            item->get<Throwing_Master>()->CallEventGrenadeExplode();
        } else {
            EXPECT_NO_THROW(world().assets().load<Translation>("Title" + name));
            expectLiesAndIsPickedUpAgain(item);
            const bool isHeld = !item->hasTag(tags::Fuse) && !item->hasTag(tags::FlashLight);
            ASSERT_EQ(item->get<Item_Master>()->isWeaponUpdate, isHeld);
            EXPECT_FALSE(item->get<Collider>()->isEnabled());
            useUp(item);
        }

        // The reference is tested first because an item may be destroyed, and its returns can be
        // counted just while it exists. Half a second more gives a second return time to show.
        ASSERT_TRUE(waitUntil([&] { return !item || timesIdle(item) > 0; }));
        wait(0.5f);
        // This one is destroyed at its end; the others go back to the pool exactly once.
        if (name == itemNames::FireBomb) {
            EXPECT_FALSE(item);
        } else {
            EXPECT_EQ(timesIdle(item), 1);
        }
        EXPECT_EQ(object("@PlayerInventory").childCount(), 0);
    }
}

TEST_F(ItemLife, APoolGrowsKeepsItsOrderAndIgnoresASecondReturn) {
    ObjectPooling_Item& pool = *ObjectPooling_Item::instance;
    const ObjectRef first = take("Axe");
    const ObjectRef second = take("Axe");
    ASSERT_NE(first, second);
    // Had the double return counted, the queue would hand out second twice. It gives second and
    // then first, the order in which they came back.
    pool.InsertItemAllQueue(second);
    pool.InsertItemAllQueue(second);
    pool.InsertItemAllQueue(first);
    EXPECT_EQ(take("Axe"), second);
    EXPECT_EQ(take("Axe"), first);
    EXPECT_FALSE(pool.GetItemAllQueue("Axe(Clone)"));

    // An effect is foreign to the item pool, which must destroy it and not keep it.
    const ObjectRef stranger = ObjectPooling_Effect::instance->GetEffectAllQueue("HitGun");
    pool.InsertItemAllQueue(stranger);
    frames(1);
    EXPECT_FALSE(stranger);
}

TEST_F(ItemLife, WeightRefusesAnItemButNeverAResource) {
    carry("Hmg");
    const int spare = player().invenCompareWeight;
    const ObjectRef item = take("Hammer");
    // One unit over the spare weight is refused; exactly the spare weight is accepted and sets
    // isFullWeight. The coins below are then still taken.
    item->get<Item_Info>()->infoTypes.infoWeight = spare + 1;
    item->get<Item_Master>()->CallEventPickupAction(object("@PlayerInventory"));
    EXPECT_FALSE(item->parent());

    item->get<Item_Info>()->infoTypes.infoWeight = spare;
    item->get<Item_Master>()->CallEventPickupAction(object("@PlayerInventory"));
    frames(3);
    EXPECT_TRUE(item->get<Item_Master>()->isOnPlayer);
    ASSERT_TRUE(player().isFullWeight);

    int gained = 0;
    player().EventPickedUpResource.subscribe(&player(),
                                             [&](std::string_view, int quantity) { gained += quantity; });
    const ObjectRef coins = ObjectPooling_Resource::instance->GetResourceAllQueue("Coins_S");
    coins->get<Item_Master>()->CallEventPickupAction(object("@PlayerInventory"));
    EXPECT_THAT(gained, testing::AllOf(testing::Ge(5), testing::Le(9)));
    EXPECT_EQ(timesIdle(*ObjectPooling_Resource::instance, coins), 1);
}

TEST_F(ItemLife, ASalePaysOnceAndFinishesThoughTheItemIsSwitchedOff) {
    int paid = 0;
    player().EventPickedUpResource.subscribe(&player(),
                                             [&](std::string_view, int quantity) { paid += quantity; });
    for (int sale = 1; sale <= 2; ++sale) {
        const ObjectRef item = take("Pistol");
        // Both calls come before a frame passes, and the item is switched off before the frames
        // run. The total must be one price after the first round and two after the second.
        item->get<Item_Master>()->CallEventItemSell();
        item->get<Item_Master>()->CallEventItemSell();
        item->setActive(false);
        frames(3);
        EXPECT_EQ(paid, sale * item->get<Item_Info>()->GetItemSellPrice());
        EXPECT_EQ(timesIdle(item), 1);
    }
}

TEST_F(ItemLife, LosingAnotherItemLeavesTheHeldGunAimed) {
    const ObjectRef dropped = carry("Fuse");
    const ObjectRef stored = carry("Hammer");
    const ObjectRef gun = carry("M64");
    raise(gun);
    dropped->setActive(true);
    // Neither of these events concerns the gun in the hands, so its aim and left hand target must
    // stay. Dropping the gun itself, further down, clears isCanAim and the right hand target.
    dropped->get<Item_Master>()->CallEventObjectDrop();
    stored->setActive(true);
    stored->get<Item_Master>()->CallEventMoveRoom(object("Air"));
    frames(3);
    EXPECT_TRUE(states().aiming);
    EXPECT_EQ(get<Kestrune::IKHandler>("@Player").leftHandIkTarget, gun->find("LeftHandTarget"));

    lower(gun);
    play("tap M64/ButtonDropItem");
    EXPECT_FALSE(get<Kestrune::InputHandler>("@Player").isCanAim);
    EXPECT_FALSE(get<Kestrune::IKHandler>("@Player").rightHandIkTarget);
}

TEST_F(ItemLife, TheInformationPanelFitsTheItemAndItsPlace) {
    const auto buttons = [&] {
        std::vector<std::string> texts;
        for (const auto& label : object("Scroll View Close Button").getAllInChildren<Label>())
            texts.push_back(label->text);
        return texts;
    };
    const auto sliders = [&] { return object("CanvasItemInformation").getAllInChildren<Slider>().size(); };

    const ObjectRef gun = carry("Pistol");
    showInformation(gun);
    EXPECT_THAT(buttons(), testing::ElementsAre("Close", "Drop"));
    EXPECT_EQ(play("text TextInfoTitle"), "Pistol");
    EXPECT_EQ(sliders(), 3U);
    EXPECT_FLOAT_EQ(get<Slider>("CanvasItemInformation/SliderInfoAccuracy").value, 8.0f);
    // Buttons count from zero, so [1] is the second, Drop here and Sell for the stored kit below.
    play("tap 'Scroll View Close Button/Content/[1]'");
    EXPECT_FALSE(gun->parent());

    get<GameManager_Master>("@GameManager").isMakeItemInfoUIOn = true;
    showInformation(take("Axe"));
    EXPECT_THAT(buttons(), testing::ElementsAre("Close"));
    EXPECT_EQ(sliders(), 2U);
    get<GameManager_Master>("@GameManager").CallEventCloseCurrentCanvas();
    EXPECT_EQ(play("shown CanvasItemInformation"), false);

    const ObjectRef kit = take("Health");
    object("Air").setTag(tags::RoomStorage);
    kit->get<Item_Master>()->CallEventMoveRoom(object("Air"));
    showInformation(kit);
    EXPECT_THAT(buttons(), testing::ElementsAre("Close", "Sell"));
    EXPECT_EQ(sliders(), 0U);
    EXPECT_NE(play("text CanvasItemInformation/TextInfoFunction"), "");
    play("tap 'Scroll View Close Button/Content/[1]'\nframes 3");
    EXPECT_EQ(timesIdle(kit), 1);
    EXPECT_EQ(play("shown CanvasItemInformation"), false);
}

TEST_F(ItemLife, TheGaugeShowsTheCarriedFlashlightWhosePanelMayOutliveIt) {
    const ObjectRef lamp = take("FlashLight");
    lamp->get<Item_Master>()->CallEventDurabilityDeduction(99.0f);
    lamp->get<Item_Master>()->CallEventPickupAction(object("@PlayerInventory"));
    // A second flashlight that is not carried must not change the gauge, which shows 1 after the
    // 99 taken from the first.
    take("FlashLight");
    frames(2);
    EXPECT_EQ(get<Slider>("SliderFlashLight").value, 1.0f);

    play("tap ButtonFlashLight");
    showInformation(lamp);
    // The lamp runs out with its panel still open, and the leftover button must then do nothing to
    // a lamp that is back in the pool.
    ASSERT_TRUE(waitUntil([&] { return timesIdle(lamp) == 1; }));
    play("tap 'Scroll View Close Button/Content/[1]'\nwait 0.5");
    EXPECT_FALSE(lamp->isActive());
}

TEST_F(ItemLife, AFlashlightDrainsWhileViewedAndBreaksDespiteAnInterruption) {
    const ObjectRef lamp = carry("FlashLight");
    const Item_Info& stats = *lamp->get<Item_Info>();
    play("tap ButtonFlashLight");
    showInformation(lamp);
    wait(2.0f);
    EXPECT_LT(stats.GetItemDurability(), 98.6f);
    play("tap 'Scroll View Close Button/Content/[0]'");

    lamp->get<Item_Master>()->CallEventDurabilityDeduction(100.0f);
    // Switching the lamp off right after its last durability interrupts the breaking. Once it is
    // on again, the light must be out and the lamp returned once.
    lamp->setActive(false);
    wait(0.5f);
    lamp->setActive(true);
    wait(0.5f);
    EXPECT_FALSE(states().isFlashLighting);
    EXPECT_EQ(play("shown @PlayerCamera/FlashLight"), false);
    EXPECT_EQ(timesIdle(lamp), 1);
}

}  // namespace
}  // namespace test
