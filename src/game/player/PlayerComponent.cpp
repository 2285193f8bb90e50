/*
 * Gives the player's components their shared hub and state, and holds the common gates for keys
 * and stamina. Both key queries go through TakesKeys(), so a new reason to block control belongs
 * there.
 */
#include "game/player/PlayerComponent.h"

#include "engine/input/Input.h"
#include "game/core/GameManager_Language.h"

using namespace engine;

namespace Tolvane {

void PlayerComponent::onCreate() {
    playerMaster = get<Player_Master>();
    states = get<Kestrune::StateManager>();
}

bool PlayerComponent::TakesKeys() const {
    return IsDesktop() && !GameMaster()->isMoveStop && !GameMaster()->isExiting;
}

bool PlayerComponent::KeyPressed(std::string_view button) const {
    return TakesKeys() && input().buttonPressed(button);
}

bool PlayerComponent::KeyHeld(std::string_view button) const {
    return TakesKeys() && input().buttonHeld(button);
}

bool PlayerComponent::RequireStamina() const {
    if (!states->canHealthPower) ShowMessage(Texts().textNotHpPower);
    return states->canHealthPower;
}

// Takes nothing off by itself: it marks the use and raises a start and a stop one frame apart for
// the listeners.
Sequence PlayerComponent::CoruSpendStamina() {
    states->isHpUse = true;
    playerMaster->CallEventActivateHpBarOnce();
    co_await nextFrame();
    playerMaster->CallEventDeactivateHpBarOnce();
}

void FaceAlong(Object& object, Vec3 direction) {
    // A vertical direction flattens to zero, which gives lookRotation() nothing to look along.
    if (flat(direction) != kZero) object.setRotation(lookRotation(flat(direction)));
}

}  // namespace Tolvane
