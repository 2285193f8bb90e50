/*
 * Makes a saved game by running the real one: it starts on the storage floor, changes the clock,
 * the player and the items in the live scene, and lets the game's own save event write the result.
 * State passes from scene to scene through that save, so each change must come before the
 * saveAndLoad that is to keep it. The manager is looked up anew after each load, as the scene's
 * objects are replaced.
 */
#include "autoplay/monkey/StartingSave.h"

#include "autoplay/Senses.h"
#include "game/items/Item_Info.h"
#include "game/items/Item_Master.h"
#include "game/items/pools/ObjectPooling.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

constexpr int kSettleFrames = 10;  ///< for the handlers of a new game or a load
constexpr int kMostResources = 150;
constexpr int kMostCarried = 12;
constexpr int kMostStored = 6;
constexpr int kDaysPerUpgrade = 15;
constexpr float kMostFog = 1.25f;         ///< of a floor's limit, so that a fifth of them are full
constexpr float kWorstDurability = 5.0f;  ///< per cent

GameManager_Master& masterOf(playtest::Playtest& game) {
    return *game.object("@GameManager").get<GameManager_Master>();
}

// The save has to come first, because the load discards the scene that holds the state.
void saveAndLoad(playtest::Playtest& game, std::string_view scene) {
    masterOf(game).CallEventStateSave();
    game.world().loadScene(scene);
    game.frames(kSettleFrames);
}

void passDays(int day, Random& random) {
    GameManager_TodayDate& clock = *GameManager_TodayDate::_instance;
    clock.todayDate = day;
    clock.todayTime = random.range(0.0f, clock.oneDayTime);
    clock.GameMaster()->remainingDays = clock.GameMaster()->lastDay - day;

    Hall_Master& hall = *Hall_Master::_instance;
    for (std::size_t floor = 0; floor < floors::Count; ++floor) {
        // A draw of 0.5 gives half the floor's limit, while anything from 1.0 to 1.25 is cut to
        // exactly the limit.
        const float share = std::min(random.range(0.0f, kMostFog), 1.0f);
        hall.currentFog[floor] = share * static_cast<float>(hall.maxFog[floor]);
    }
}

void growUp(Player_Master& player, int day, Random& random) {
    // On day 10 this gives a level from 10 to 19, as the upper bound is exclusive.
    player.playerLevel = day + random.range(0, day);
    player.experience = random.range(1, day + 1);
    // Whole periods count: day 44 brings two rounds of upgrades, day 14 none.
    for (int upgrade = 0; upgrade < day / kDaysPerUpgrade; ++upgrade) {
        player.CallEventUpgradeMaxHealth();
        player.CallEventUpgradeMaxMind();
        player.CallEventUpgradeMaxInventory();
    }
    for (const std::string_view resource : resources::All)
        player.CallEventPickedUpResource(resource, random.range(0, kMostResources));
}

/// Kinds first, or the many weapons would crowd out the few supplies.
void addItem(playtest::Playtest& game, std::string_view holderTag, Random& random) {
    ObjectPooling_Item& pool = *ObjectPooling_Item::instance;
    std::map<std::string, std::vector<std::string>> namesByTag;
    for (const ObjectPool::Kind& kind : pool.kinds) {
        const std::string name(kind.source.name());
        // A kind without an idle object has nothing to read the tag from.
        if (name == itemNames::BombDust || name == itemNames::BombSelf || kind.idle.empty()) continue;
        namesByTag[kind.idle.front()->tag()].push_back(name);
    }
    // Each tag is equally likely, however many kinds it has. With twenty kinds under one tag and
    // two under another, each of the two is drawn in 25 of 100 cases and each of the twenty in
    // 2.5. At least one tag must have been found.
    const auto drawn = std::next(namesByTag.begin(), random.range(0, static_cast<int>(namesByTag.size())));
    const Ref<Object> item = pool.GetItemAllQueue(random.pick(drawn->second));
    game.frames(1);

    // Half spent, so that weapons run dry and break in play.
    Item_Info& info = *item->get<Item_Info>();
    info.SetItemDurability(random.range(kWorstDurability, info.GetItemDurability()));
    // Items without ammunition are left as they are, and the others keep at least one round.
    if (info.GetItemAmmo() > 0) info.SetItemAmmo(random.range(1, info.GetItemAmmo() + 1));

    // The weight is compared anew for each item. What is too heavy goes to the storage room, so
    // the player may end up with fewer than the six to twelve items drawn for him.
    const bool fits = Senses(game).player().invenCompareWeight >= info.GetItemWeight();
    item->get<Item_Master>()->CallEventMoveRoom(
        game.world().findTagged(fits ? holderTag : tags::RoomStorage));
    game.frames(1);
}

}  // namespace

void makeStartingSave(playtest::Playtest& game, std::string_view floor, int day, Random& random) {
    game.engine().store().removeWithPrefix("");
    game.world().loadScene(scenes::OfFloor(floors::StorageFloor));
    game.frames(kSettleFrames);
    masterOf(game).isNewGame = false;  // and so without the tutorial
    saveAndLoad(game, scenes::OfFloor(floors::StorageFloor));

    passDays(day, random);
    growUp(*game.object("@Player").get<Player_Master>(), day, random);
    for (int left = random.range(kMostCarried / 2, kMostCarried + 1); left > 0; --left)
        addItem(game, tags::PlayerInventory, random);
    for (int left = random.range(1, kMostStored + 1); left > 0; --left)
        addItem(game, tags::RoomStorage, random);

    if (floor != floors::StorageFloor) {
        masterOf(game).isResumeStart = false;  // and so by the elevator
        saveAndLoad(game, scenes::OfFloor(floor));
    }
    // Saves once more, so that the store holds the state after the arrival on the chosen floor.
    saveAndLoad(game, scenes::MainMenu);
}

}  // namespace autoplay
