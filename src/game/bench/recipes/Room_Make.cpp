/*
 * Makes items at the bench, with one registered class per recipe and the behaviour in Room_Make. A
 * tap that passes the checks starts the making bar and a timer, which sends EventMake with the
 * recipe's name. Every recipe hears it, and the one whose item bears that name calls the inherited
 * Make. Place finally moves the item into the storage and frees the bench.
 */
#include "game/bench/recipes/Room_Make.h"

#include "engine/scene/Register.h"
#include "game/bench/Room_Master.h"
#include "game/items/Item_Master.h"

namespace Tolvane {

using namespace engine;

// Leaves out the last semicolon, which each use below supplies.
#define RECIPE(Class)                  \
    class Class : public Room_Make {}; \
    REGISTER_COMPONENT(Class)

RECIPE(Room_MakeCatana);
RECIPE(Room_MakeCrossBow);
RECIPE(Room_MakeCrossBowFire);
RECIPE(Room_MakeCrossBowFreeze);
RECIPE(Room_MakeCrowbar);
RECIPE(Room_MakeFireBomb);
RECIPE(Room_MakeFlamer);
RECIPE(Room_MakeFlashLight);
RECIPE(Room_MakeFuse);
RECIPE(Room_MakeGrenade);
RECIPE(Room_MakeHammer);
RECIPE(Room_MakeHealth);
RECIPE(Room_MakeHmg);
RECIPE(Room_MakeLongSword);
RECIPE(Room_MakeM64);
RECIPE(Room_MakeMachete);
RECIPE(Room_MakeMagnum);
RECIPE(Room_MakeMexit);
RECIPE(Room_MakePistol);
RECIPE(Room_MakePistolSilencer);
RECIPE(Room_MakeRevolver);
RECIPE(Room_MakeRpg);
RECIPE(Room_MakeShotgun);
RECIPE(Room_MakeShotgunA);
RECIPE(Room_MakeSmg);
RECIPE(Room_MakeSmg3);
RECIPE(Room_MakeSniper);
RECIPE(Room_MakeSpikedBat);
RECIPE(Room_MakeSwordFire);
RECIPE(Room_MakeSwordFreeze);
RECIPE(Room_MakeThumper);

void Room_Make::onEnable() {
    roomMaster = findTagged<Room_Master>(tags::Room);
    // The button is found by the item's name: an item "Pistol" needs a "ButtonMakePistol".
    SetInitialReferences(concat("ButtonMake", makeItemGo.name()));
    listen(roomMaster->EventMake, [this](std::string_view recipe) {
        if (recipe == makeItemGo.name()) Make(timeToMakeInStorage);
    });
    listen(roomMaster->EventChangeCurrentBench, &Room_Make::ChangeMakeCurrentTextUI);
    // A level gained on this floor shows the next time the bench is opened.
    listen(GameMaster()->EventMakeItemUIToggle, &Room_Make::ChangeMakeTextColor);
}

void Room_Make::MobileMakeButton() {
    // While something is being made, a tap is ignored without a sound, but a recipe above the
    // player's level still gets the error sound.
    if (HasLevel() && GameMaster()->isMaking) return;
    if (!HasLevel() || !roomMaster->CanMake(makeItemGo.name()) || roomMaster->isMakeItem) {
        Refuse();
        return;
    }
    PlayGameSound(gameSounds::MakeItem);
    GameMaster()->CallEventMakingItem(timeToMaking);
    after(seconds(timeToMaking), [this] { roomMaster->CallEventMake(makeItemGo.name()); });
    // The flag is shared by all recipes and stays set beyond the bar until Place clears it: with
    // the default times, 1 s of making and 0.1 s before the placing.
    roomMaster->isMakeItem = true;
}

void Room_Make::Place(Object& item) {
    roomMaster->isMakeItem = false;
    item.get<Item_Master>()->CallEventMoveRoom(findTagged(tags::RoomStorage));
}

}  // namespace Tolvane
