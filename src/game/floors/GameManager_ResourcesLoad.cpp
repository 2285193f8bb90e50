/*
 * Fills a name-to-template map shared by all instances when the component is created, and picks
 * the zombie names for the day on the first frame and whenever the remaining days are shown.
 */
#include "game/floors/GameManager_ResourcesLoad.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/core/GameManager_TodayDate.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(GameManager_ResourcesLoad);

const Template& GameManager_ResourcesLoad::GetNPC(const std::string& key) {
    const auto found = _cache_NPC.find(key);
    if (found == _cache_NPC.end()) throw std::out_of_range(concat("there is no zombie \"", key, "\""));
    return found->second;
}

void GameManager_ResourcesLoad::onCreate() {
    world().display().keepAwake = true;
    AllNPCNameLoad("NPC");
}

void GameManager_ResourcesLoad::onEnable() {
    listen(GameMaster()->EventRemainingDayShow, [this](float /*remainingDay*/) { SetTodayNpcName(); });
}

void GameManager_ResourcesLoad::AllNPCNameLoad(std::string_view subfolder) const {
    for (const Template& npc : world().templatesIn(subfolder)) _cache_NPC[npc.name()] = npc;
}

void GameManager_ResourcesLoad::SetTodayNpcName() {
    const int today = GameManager_TodayDate::_instance->todayDate;
    // Finds the first roster whose last day is not before today, so the list must ascend. With
    // last days 3 and 7, day 3 takes the first and day 4 the second; day 8 finds none and keeps
    // the names as they were.
    const auto roster = std::ranges::lower_bound(rosters, today, {}, &Roster::lastDay);
    if (today > 0 && roster != rosters.end()) npcNames = roster->names;
}

}  // namespace Tolvane
