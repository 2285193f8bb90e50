#include "game/floors/Hall_Door.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/floors/StageTriggers.h"
#include "game/floors/Stage_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Hall_Door, PlayerEnters, PlayerLeaves);

namespace {
constexpr float kStagesWithin = 5.0f;  ///< metres
}

void Hall_Door::onCreate() {
    object().setTag(tags::Door);
    object().setLayer(layers::Usable);
    _animName = get<ClipPlayer>()->defaultClip;
}

void Hall_Door::onEnable() {
    if (GameMaster()) listen(GameMaster()->EventBattleStart, &Hall_Door::ReopenIfClosing);
}

void Hall_Door::CheckStageColider() {
    for (const auto& collider : physics().overlap(position(), kStagesWithin, stageLayer)) {
        if (collider->get<Stage_CheckInsideDoor>())
            listDoorStage.push_back(collider->object().getInParents<Stage_Master>());
    }
}

void Hall_Door::EnableDoorStage() const {
    for (const auto& stage : listDoorStage) stage->CallEventEnableStage();
}

void Hall_Door::PlayerEnters() {
    if (isAutomatic) OpenDoor();
    EnableDoorStage();
    inTrigger = true;
}

void Hall_Door::PlayerLeaves() {
    if (isAutomatic) {
        CloseDoor();
        return;
    }
    inTrigger = false;
    if (AutoClose && isOpen) {
        isOpen = false;
        CloseDoor();
    }
}

void Hall_Door::CheckDoor() {
    if (GameMaster()->isBattle || !inTrigger || isAutomatic) return;
    isOpen = !isOpen;
    if (isOpen) {
        OpenDoor();
    } else {
        CloseDoor();
    }
}

// The side is chosen here and nowhere else, so that a door always closes from where it stands.
void Hall_Door::OpenDoor() {
    if (DoubleSidesOpen) {
        const Vec3 relativePos = object().toLocalPoint(Player()->position());
        _animName = relativePos.z > 0.0f ? OpenForwardAnimName : OpenBackwardAnimName;
    }
    EnableDoorStage();  // they may have been hidden since the player came near
    get<ClipPlayer>()->play(_animName, OpenSpeed);
    PlayOneOf(openDoorAudioClips);
}

void Hall_Door::CloseDoor() const {
    ClipPlayer& anim = *get<ClipPlayer>();
    const float reached = anim.normalizedTime(_animName);
    anim.play(_animName, -CloseSpeed, reached > 0.0f ? reached : 1.0f);
    PlayOneOf(closeDoorAudioClips);
}

// A player who shuts the door while stepping into a room can start its battle and then be swept back out by
// the leaves, and no door is used during a battle: the zombies would be shut away from the player for good.
// So a battle that starts while a door is still swinging shut swings it back open from where it is.
void Hall_Door::ReopenIfClosing() {
    ClipPlayer& anim = *get<ClipPlayer>();
    if (isAutomatic || isOpen || !anim.isPlaying()) return;
    isOpen = true;
    anim.play(_animName, OpenSpeed, anim.normalizedTime(_animName));
    PlayOneOf(openDoorAudioClips);
}

void Hall_Door::PlayOneOf(const std::vector<Clip>& clips) const {
    if (!clips.empty()) audio().playAt(random().pick(clips), position());
}

}  // namespace Tolvane
