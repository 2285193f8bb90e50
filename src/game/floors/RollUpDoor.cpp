/*
 * Passes the raising and lowering of a door on to its animator and its collider. Door_Master
 * raises the event for the movement, changes its flag and then raises the event for the position
 * reached. The other two components on the object listen and hold no door state of their own.
 */
#include "game/floors/RollUpDoor.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Door_Master, CallEventInDoorUp, CallEventInDoorDown);
REGISTER_COMPONENT(Door_Animation);
REGISTER_COMPONENT(Door_Colliders, CheckIfStartsInInventory);

void Door_Master::CallEventInDoorUp() {
    // Raised before the flag changes, because Door_Animation sets "Up" only while the flag still
    // says down. A second call on an open door therefore sets "Open" alone. Lowering mirrors this.
    EventInDoorUp.raise();
    isOpenInDoor = true;
    CallEventInDoorOpen();
}

void Door_Master::CallEventInDoorDown() {
    EventInDoorDown.raise();
    isOpenInDoor = false;
    CallEventInDoorClose();
}

void Door_Animation::onEnable() {
    doorMaster = get<Door_Master>();
    if (!doorAnim) doorAnim = get<Animator>();
    listen(doorMaster->EventInDoorUp, &Door_Animation::InDoorUp);
    listen(doorMaster->EventInDoorDown, &Door_Animation::InDoorDown);
    listen(doorMaster->EventInDoorOpen, &Door_Animation::InDoorOpen);
    listen(doorMaster->EventInDoorClose, &Door_Animation::InDoorClose);
}

void Door_Animation::InDoorUp() const {
    if (!doorMaster->isOpenInDoor) SetTrigger("Up");
}

void Door_Animation::InDoorDown() const {
    if (doorMaster->isOpenInDoor) SetTrigger("Down");
}

void Door_Animation::CheckIfCloseisDoor() const {
    // A door that starts down gets "Close" at once; one that starts up gets no trigger.
    if (!doorMaster->isOpenInDoor) InDoorClose();
}

void Door_Animation::SetTrigger(std::string_view name) const {
    if (doorAnim) doorAnim->setTrigger(name);
}

void Door_Colliders::onEnable() {
    if (!doorColliders) doorColliders = object().find<Collider>("Door_Collider");
    // Without a collider nothing is connected, so the two handlers can use it unchecked.
    if (!doorColliders) return;
    listen(get<Door_Master>()->EventInDoorUp, &Door_Colliders::DisableColliders);
    listen(get<Door_Master>()->EventInDoorDown, &Door_Colliders::EnableColliders);
}

void Door_Colliders::CheckIfStartsInInventory() const {
    if (doorColliders && Player() && object().isInside(*Player())) DisableColliders();
}

void Door_Colliders::DisableColliders() const {
    doorColliders->setEnabled(false);
}

void Door_Colliders::EnableColliders() const {
    doorColliders->setEnabled(true);
    // With no material set, the collider keeps the one it has.
    if (myPhysicMaterial) doorColliders->material = *myPhysicMaterial;
}

}  // namespace Tolvane
