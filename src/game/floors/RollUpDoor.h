#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "game/core/GameComponent.h"

namespace engine {
class Animator;
}

namespace Tolvane {

/// The hub of a roll-up door. Nothing in the game works one: the scene binds its Up and Down.
class Door_Master : public GameComponent {
public:
    engine::Event<> EventInDoorUp;
    engine::Event<> EventInDoorDown;
    HUB_EVENT(EventInDoorOpen);
    HUB_EVENT(EventInDoorClose);
    HUB_EVENT(EventDisableDoor, int /*currentDoorNum*/);

    bool isOpenInDoor = false;  ///< it is up
    FIELDS(isOpenInDoor)

    void CallEventInDoorUp();
    void CallEventInDoorDown();
};

/// Sets the triggers "Up", "Open", "Down" and "Close" of the door's animator.
class Door_Animation : public GameComponent {
public:
    engine::Ref<engine::Animator> doorAnim;  ///< by default that of its own object
    FIELDS(doorAnim)

private:
    void onEnable() override;
    void onFirstFrame() override { CheckIfCloseisDoor(); }

    void InDoorUp() const;
    void InDoorDown() const;
    void InDoorOpen() const { SetTrigger("Open"); }
    void InDoorClose() const { SetTrigger("Close"); }
    void CheckIfCloseisDoor() const;
    void SetTrigger(std::string_view name) const;

    engine::Ref<Door_Master> doorMaster;
};

/// Blocks the way while the door is down.
class Door_Colliders : public GameComponent {
public:
    engine::Ref<engine::Collider> doorColliders;  ///< by default that of the child "Door_Collider"
    std::optional<engine::PhysicsMaterial> myPhysicMaterial;
    FIELDS(doorColliders, myPhysicMaterial)

    /// A door that the player carries blocks nothing.
    void CheckIfStartsInInventory() const;

private:
    void onEnable() override;

    void DisableColliders() const;
    void EnableColliders() const;
};

}  // namespace Tolvane
