/*
 * Drives all quests from one table of member pointers, so counting, drawing, saving and loading
 * are loops over the same entries. Counts change through CountKill, the copied player level and
 * the end of a battle. The event handlers then call SetQuestCurrentTextUI, which redraws the rows
 * and reports each target that has been reached. GameManager_GameEndUI reads the same table for
 * the final score.
 */
#include "game/progress/GameManager_QuestInfo.h"

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/player/Player_Master.h"
#include "game/progress/GooglePlayServiceManager.h"

using namespace engine;

namespace Tolvane {
namespace {

using Self = GameManager_QuestInfo;

// The tab and name strings are parts of object paths and the two keys are names in the store, so a
// change here needs the same change there. The order is also the one in which the end panel makes
// its rows.
constexpr Self::Quest kQuests[] = {
    {"Level", "Miission", &Self::playerQuestLevelCurrent, &Self::playerQuestLevelMax,
     &Self::expQuestPlayerQuestLevel, &Self::doneQuestPlayerQuestLevel, "PlayerQuestLevelCurrent",
     "DoneQuestPlayerQuestLevel", "CompleteMaximumLevel"},
    {"DestroyNpc", "Miission", &Self::destroyNpcQuestCurrent, &Self::destroyNpcMax, &Self::expQuestDestroyNpc,
     &Self::doneQuestDestroyNpc, "DestroyNpcQuestCurrent", "DoneQuestDestroyNpc",
     "CompleteDestroyMaxZombies"},
    {"Gun", "Battle", &Self::gunQuestCurrent, &Self::gunQuestMax, &Self::expQuestGun, &Self::doneQuestGun,
     "GunQuestCurrent", "DoneQuestGun", "CompleteQuestGunMaster", attackTypes::GunType},
    {"Melee", "Battle", &Self::meleeQuestCurrent, &Self::meleeQuestMax, &Self::expQuestMelee,
     &Self::doneQuestMelee, "MeleeQuestCurrent", "DoneQuestMelee", "CompleteQuestMeleeMaster",
     attackTypes::MeleeType},
    {"Grenade", "Battle", &Self::grenadeQuestCurrent, &Self::grenadeQuestMax, &Self::expQuestGrenade,
     &Self::doneQuestGrenade, "GrenadeQuestCurrent", "DoneQuestGrenade", "CompleteQuestGrenadeMaster",
     attackTypes::GrenadeType},
    {"Fire", "Battle", &Self::fireQuestCurrent, &Self::fireQuestMax, &Self::expQuestFire,
     &Self::doneQuestFire, "FireQuestCurrent", "DoneQuestFire", "CompleteQuestFireMaster",
     attackTypes::FireType},
    {"Strangled", "Battle", &Self::strangledQuestCurrent, &Self::strangledQuestMax, &Self::expQuestStrangled,
     &Self::doneQuestStrangled, "StrangledQuestCurrent", "DoneQuestStrangled", "CompleteQuestStrangledMaster",
     attackTypes::StrangledType},
    {"Punch", "Battle", &Self::punchQuestCurrent, &Self::punchQuestMax, &Self::expQuestPunch,
     &Self::doneQuestPunch, "PunchQuestCurrent", "DoneQuestPunch", "CompleteQuestPunchMaster",
     attackTypes::PunchType},
    {"Headshot", "Battle", &Self::headshotQuestCurrent, &Self::headshotQuestMax, &Self::expQuestHeadshot,
     &Self::doneQuestHeadshot, "HeadshotQuestCurrent", "DoneQuestHeadshot", "CompleteQuestHeadshotMaster"},
    {"NoDamage", "Battle", &Self::noDamageQuestCurrent, &Self::noDamageQuestMax, &Self::expQuestNoDamage,
     &Self::doneQuestNoDamage, "NoDamageQuestCurrent", "DoneQuestNoDamage", "CompleteQuestNoDamageMaster"},
    {"SilentPlay", "Battle", &Self::silentPlayQuestCurrent, &Self::silentPlayQuestMax,
     &Self::expQuestSilentPlay, &Self::doneQuestSilentPlay, "SilentPlayQuestCurrent", "DoneQuestSilentPlay",
     "CompleteQuestSilentPlayMaster"},
};

}  // namespace

REGISTER_COMPONENT(GameManager_QuestInfo);

std::span<const Self::Quest> GameManager_QuestInfo::Quests() {
    return kQuests;
}

void GameManager_QuestInfo::onEnable() {
    listen(GameMaster()->EventCheckQuestChange, &Self::CheckQuestInfoChange);
    // Start and end share a handler that tells them apart by isBattle, so the flag has to change
    // before the event is raised.
    listen(GameMaster()->EventBattleStart, &Self::CheckQuestBattleEnable);
    listen(GameMaster()->EventBattleEnd, &Self::CheckQuestBattleEnable);
    ListenToState(&Self::NewQuestInfo, &Self::SaveQuestInfo, &Self::LoadQuestInfo);
}

void GameManager_QuestInfo::CountKill(std::string_view attackType) {
    ++destroyNpcQuestCurrent;
    for (const Quest& quest : kQuests) {
        // A kill also counts in the quest of its type: one of GunType raises both
        // destroyNpcQuestCurrent and gunQuestCurrent by 1. Without the empty test, a kill with no
        // type would match each quest that names none.
        if (!quest.attackType.empty() && quest.attackType == attackType) ++(this->*quest.current);
    }
}

void GameManager_QuestInfo::CheckQuestInfoChange() {
    playerQuestLevelCurrent = OnPlayer<Player_Master>()->playerLevel;
    SetQuestCurrentTextUI();
}

void GameManager_QuestInfo::CheckQuestBattleEnable() {
    GameManager_Master& master = *GameMaster();
    if (master.isBattle) {
        // Both flags start a battle as false and are judged at its end: a player who was hurt but
        // not pursued gets 1 for silentPlayQuestCurrent and nothing for noDamageQuestCurrent.
        master.isBeDamaged = false;
        master.isPursuedByNpc = false;
    } else {
        if (!master.isBeDamaged) ++noDamageQuestCurrent;
        if (!master.isPursuedByNpc) ++silentPlayQuestCurrent;
    }
    SetQuestCurrentTextUI();
}

void GameManager_QuestInfo::SetQuestCurrentTextUI() {
    for (const Quest& quest : kQuests) {
        ShowRow(quest);
        if (!IsComplete(quest)) continue;
        // This runs at each refresh while the target is met. Complete returns early once the
        // marker is stored, and until then the repeat serves as the retry.
        GooglePlayServiceManager::Instance->Complete(quest.achievement);
        this->*quest.done = true;
    }
}

void GameManager_QuestInfo::ShowRow(const Quest& quest) const {
    const Object& row =
        *FindUI(concat("CanvasQuest/PanelQuestAll/PanelQuest", quest.tab, "/Scroll View Quest", quest.tab,
                       "/Viewport/Content/PanelQuest", quest.name));
    row.find<Label>("PanelQuestText/TextQuestMax")->text = concat("/ ", this->*quest.target);

    Label& current = *row.find<Label>("PanelQuestText/TextQuestCurrent");
    current.text = toText(this->*quest.current);
    current.color = IsComplete(quest) ? colors::yellow : colors::white;

    Slider& slider = *row.find<Slider>("SliderQuestDurability");
    slider.setMaxValue(static_cast<float>(this->*quest.target));
    slider.setValue(static_cast<float>(this->*quest.current));
}

void GameManager_QuestInfo::NewQuestInfo() {
    // Only the counts start over; the done flags stay as they are.
    for (const Quest& quest : kQuests) this->*quest.current = 0;
    SetQuestCurrentTextUI();
}

// Targets are not stored, so a new target also applies to old saves: with 40 saved and a target
// raised from 30 to 50, done loads as true while the row shows 40 / 50 in white.
void GameManager_QuestInfo::SaveQuestInfo() const {
    for (const Quest& quest : kQuests) {
        store().setInt(quest.currentKey, this->*quest.current);
        SaveFlag(quest.doneKey, this->*quest.done);
    }
}

void GameManager_QuestInfo::LoadQuestInfo() {
    for (const Quest& quest : kQuests) {
        this->*quest.current = LoadCount(quest.currentKey);
        this->*quest.done = LoadFlag(quest.doneKey);
    }
    // The values are all in place before the refresh, which sets done again for each target the
    // loaded count meets.
    SetQuestCurrentTextUI();
}

}  // namespace Tolvane
