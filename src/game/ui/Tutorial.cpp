// The tutorial's half of GameManager_ToggleTutorialUI.

#include <algorithm>

#include "engine/render/Highlight.h"
#include "engine/ui/EdgePointer.h"
#include "game/bench/Room_Master.h"
#include "game/core/GameManager_Language.h"
#include "game/enemies/NPC_Master.h"
#include "game/floors/GameManager_ResourcesLoad.h"
#include "game/floors/Hall_Door.h"
#include "game/floors/Hall_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/controller/StateManager.h"
#include "game/ui/GameManager_ToggleTutorialUI.h"

using namespace engine;

namespace Tolvane {
namespace {

using Kestrune::StateManager;

// A condition is looked at twice a second, so a flag that rises at 0.6 s and falls at 0.9 s goes
// unseen. Use PollUntil for states that last.
constexpr float kPollSeconds = 0.5f;
constexpr float kShortPause = 0.2f;
constexpr float kPause = 1.0f;
constexpr float kLongPause = 2.0f;

constexpr std::string_view kFirstRecipe = "Pistol";
constexpr std::string_view kWeapon = "Hmg";
constexpr Vec3 kWeaponPosition{-10.0f, 1.0f, -2.5f};
constexpr Vec3 kZombiePosition = kZero;

/// Inner glow of a way out, which is also outlined through whatever stands before it.
constexpr float kWayOutInnerGlow = 5.0f;
constexpr float kGlow = 0.1f;

// Sets or clears the marks in one go. A marked door gets glow 0.1, inner glow 5 and the
// see-through outline; a marked bed gets glow 0.1 alone. It reads the tag, so a door counts as a
// way out only once Unlock has given its tag back. A target must have a Highlight, while an
// EdgePointer is optional.
void SetMarked(const Object& target, bool marked) {
    const bool isWayOut = marked && (target.hasTag(tags::Door) || target.hasTag(tags::Elevator));
    Highlight& highlight = *target.getInChildren<Highlight>(Search::HiddenToo);
    highlight.glow = marked ? kGlow : 0.0f;
    highlight.innerGlow = isWayOut ? kWayOutInnerGlow : 0.0f;
    highlight.seeThrough = isWayOut;
    highlight.highlighted = marked;
    highlight.setEnabled(marked);
    if (const auto pointer = target.getInChildren<EdgePointer>(Search::HiddenToo))
        pointer->setEnabled(marked);
}

}  // namespace

// Takes the tags off the things the player will need, then starts the chain of sequences. Each
// later step gives one tag back through Unlock, which keeps the steps in order.
void GameManager_ToggleTutorialUI::StartTutorialRest() {
    // On an empty store the main menu begins a new game too.
    if (!findTagged(tags::Room)) return;
    bedGo = findNamed("Room_Bed");
    benchGo = findNamed("Room_Bench");
    doorStorageGo = findNamed("Stage_All_StorageFloor/Hall_01/Doors/DoorC_Storage");

    // The storage door is held back twice, by its component and by its tag;
    // CoruTutoRialOpenStorageDoor has to undo both.
    doorStorageGo->get<Hall_Door>()->setEnabled(false);
    for (const auto& target : {bedGo, benchGo, doorStorageGo, tutorialElevatorGo})
        target->setTag(tags::Untagged);
    start(CoruTutorialBasicRuleUI());
}

// --- The pages of rules ---

Sequence GameManager_ToggleTutorialUI::CoruTutorialBasicRuleUI() {
    tutoBasicRuleNum = 0;
    co_await seconds(kPause);
    // Over another panel the window would flip the locks open again.
    while (GameMaster()->isMoveStop) co_await nextFrame();
    ToggleTutorialBasicRuleUI();
    // The number is already 0, so this turns no page but makes the first one the only page shown.
    TurnPage(0);
}

// Flips whatever state it finds, so a second call undoes the first. Callers must know whether the
// window is open.
void GameManager_ToggleTutorialUI::ToggleTutorialBasicRuleUI() const {
    PlayGameSound(gameSounds::ClickSound);
    Flip(tutorialBasicAllUIGo);
    Flip(tutorialBasicRuleUIGo);
    GameMaster()->CallEventTutorialBasicUIToggle();
}

// Stays within the list. With five pages, last is 4: one page on from 4 gives min(5, 4) = 4, and
// one back from 0 gives max(-1, 0) = 0.
void GameManager_ToggleTutorialUI::TurnPage(int pages) {
    // The cast comes before the subtraction, because an empty list would otherwise wrap round to a
    // huge unsigned number. It gives -1 here, and the outer max brings the page number back to 0.
    const int last = static_cast<int>(listTutorialBasicRuleUI.size()) - 1;
    tutoBasicRuleNum = std::max(std::min(tutoBasicRuleNum + pages, last), 0);
    for (int number = 0; const auto& page : listTutorialBasicRuleUI)
        page->setActive(number++ == tutoBasicRuleNum);
}

void GameManager_ToggleTutorialUI::ToggleCloseTutorialBasicUI() {
    // Without this check, closing a closed window would open it and start a second chain of steps
    // beside the first.
    if (!tutorialBasicAllUIGo->isSwitchedOn()) return;
    ToggleTutorialBasicRuleUI();
    start(CoruTutorialRest());
}

// --- The steps. Each starts the next. ---

Sequence GameManager_ToggleTutorialUI::CoruTutorialRest() {
    co_await seconds(kShortPause);
    Prompt(Texts().restTutorialInfo);
    Unlock(bedGo, tags::Rest);
    co_await seconds(kPause);

    co_await PollUntil([] { return OnPlayer<StateManager>()->isRest; });
    // Taken off the list as well as darkened, or KeepTargetsMarked would light it again. The bed
    // keeps its Rest tag.
    Unmark(bedGo);
    ToggleCloseTutorialUI();
    start(CoruTutoRialPickUpResource());
}

Sequence GameManager_ToggleTutorialUI::CoruTutoRialPickUpResource() {
    for (const auto& resource : listTutorialResources) Show(resource, true);
    co_await seconds(kLongPause);
    Prompt(Texts().pickUpResourceTutorialInfo);
    // These are not unmarked at the end of the step: KeepTargetsMarked drops each one once it is
    // gone, inactive or inside the player.
    for (const auto& resource : listTutorialResources) Unlock(resource, tags::Resource);

    co_await PollUntil([this] { return findTagged<Room_Master>(tags::Room)->CanMake(kFirstRecipe); });
    ToggleCloseTutorialUI();
    start(CoruTutoRialMakeItem());
}

Sequence GameManager_ToggleTutorialUI::CoruTutoRialMakeItem() {
    co_await seconds(kShortPause);
    Prompt(Texts().makeItemTutorialInfo);
    Unlock(benchGo, tags::Bench);
    co_await seconds(kPause);

    // The condition also acts: at each poll that finds the bench panel open it closes the prompt,
    // while the step itself goes on until an item is made.
    co_await PollUntil([this] {
        if (GameMaster()->isBenchUIOn) ToggleCloseTutorialUI();
        return findTagged<Room_Master>(tags::Room)->isMakeItem;
    });
    Unmark(benchGo);
    start(CoruTutoRialOpenStorageDoor());
}

Sequence GameManager_ToggleTutorialUI::CoruTutoRialOpenStorageDoor() {
    co_await seconds(kPause);
    Prompt(Texts().openStorageDoorTutorialInfo);
    doorStorageGo->get<Hall_Door>()->setEnabled(true);
    Unlock(doorStorageGo, tags::Door);

    // A player who is waiting at the door can be through it before the first poll.
    bool openedEarly = false;
    // Looks at the door flag in each frame of this second, not at half-second steps, and remembers
    // a sighting even if the flag falls again.
    for (float waited = 0.0f; waited < kPause; waited += deltaTime()) {
        co_await nextFrame();
        openedEarly = openedEarly || OnPlayer<StateManager>()->isOpenDoor;
    }
    stopAllSequences();  // no earlier message's hide may take the prompt away
    // Must follow stopAllSequences, which would otherwise end the new sequence too.
    start(CoruTutoRialOpenStorageDoorCompleat(openedEarly));
}

Sequence GameManager_ToggleTutorialUI::CoruTutoRialOpenStorageDoorCompleat(bool openedEarly) {
    co_await nextFrame();
    CreateZombieAndWeapon();
    // PollUntil tests before it waits, so an early opening passes straight through. The value is
    // copied into the condition, since the sequence that noticed it has ended.
    co_await PollUntil([openedEarly] { return openedEarly || OnPlayer<StateManager>()->isOpenDoor; });
    Unmark(doorStorageGo);
    ToggleCloseTutorialUI();
    start(CoruTutoRialKillTheDuster());
}

Sequence GameManager_ToggleTutorialUI::CoruTutoRialKillTheDuster() {
    co_await seconds(kPause);
    Prompt(Texts().killTheDusterTutorialInfo);
    Show(tutorialNpcTrans, true);
    // A weapon that has a parent by now is left as it is.
    if (tutorialWeaponTrans && !tutorialWeaponTrans->parent()) tutorialWeaponTrans->setActive(true);
    co_await seconds(kPause);

    // A corpse is soon destroyed.
    co_await PollUntil(
        [this] { return !tutorialNpcTrans || tutorialNpcTrans->get<NPC_Master>()->isNpcDead; });
    ToggleCloseTutorialUI();
    start(CoruTutoRialUseTheElevator());
}

// The last link of the chain: it starts no further sequence once the elevator panel is open.
Sequence GameManager_ToggleTutorialUI::CoruTutoRialUseTheElevator() {
    co_await seconds(kPause);
    Prompt(Texts().UseTheElevatorTutorialInfo);
    Unlock(tutorialElevatorGo, tags::Elevator);
    co_await seconds(kPause);

    co_await PollUntil([this] { return GameMaster()->isElevatorUIOn; });
    Unmark(tutorialElevatorGo);
    ToggleCloseTutorialUI();
}

// Runs before the door step begins to wait, so both objects exist by the time
// CoruTutoRialKillTheDuster shows them.
void GameManager_ToggleTutorialUI::CreateZombieAndWeapon() {
    const std::string& npcName = get<GameManager_ResourcesLoad>()->npcNames.at(0);
    tutorialNpcTrans = instantiate(GameManager_ResourcesLoad::GetNPC(npcName), kZombiePosition, kNoRotation);
    ++Hall_Master::_instance->_enemyQuantity;  // its death takes one off

    tutorialWeaponTrans = ObjectPooling_Item::instance->GetItemAllQueue(kWeapon);
    tutorialWeaponTrans->setPose(kWeaponPosition, kNoRotation);
    // Joins the list directly and not through Unlock, because its tag is not to change.
    markedTargets.push_back(tutorialWeaponTrans);
}

// --- What the steps share ---

Sequence GameManager_ToggleTutorialUI::PollUntil(std::function<bool()> isDone) {
    while (!isDone()) co_await seconds(kPollSeconds);
}

void GameManager_ToggleTutorialUI::Prompt(std::string_view text) {
    ToggleTutorialUI(true, false, 0.0f, 0.0f, 0.0f, text);
    SetThroughPanels(false);  // it is about the room, even when it comes while a panel is open
}

// Gives the tag back and queues the target; the lighting itself is left to KeepTargetsMarked. A
// null target is skipped, so the steps need no check of their own.
void GameManager_ToggleTutorialUI::Unlock(Ref<Object> target, std::string_view tag) {
    if (!target) return;
    target->setTag(tag);
    markedTargets.push_back(target);
}

// Erases each entry equal to the target, so one queued twice is gone after one call. Taken by
// value, so that erasing cannot pull the reference from under it.
void GameManager_ToggleTutorialUI::Unmark(Ref<Object> target) {
    std::erase(markedTargets, target);
    if (target) SetMarked(*target, false);
}

// The player's own gaze switches a highlight off as it moves on, and what is picked up must not take its
// marks into the hands or the pool.
void GameManager_ToggleTutorialUI::KeepTargetsMarked() {
    // Walks over a copy, because Unmark erases from markedTargets and would invalidate the loop's
    // iterators.
    for (const auto& target : std::vector(markedTargets)) {
        if (target && target->isActive() && !target->isInside(*Player())) {
            SetMarked(*target, true);
        } else {
            // Final for this target: a resource that is picked up and put down again stays
            // unmarked unless Unlock queues it once more.
            Unmark(target);
        }
    }
}

}  // namespace Tolvane
