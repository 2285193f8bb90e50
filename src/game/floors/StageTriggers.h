#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Call.h"
#include "game/core/GameComponent.h"

namespace Tolvane {

class Stage_Master;

/// On an object with a trigger collider: answers to the player alone.
class PlayerTrigger : public GameComponent {
protected:
    virtual void OnPlayerEnter() {}
    virtual void OnPlayerLeave() {}
    /// The stage that this is a child of, if any.
    engine::Ref<Stage_Master> ParentStage() const;

private:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

/// Lets a scene bind actions to the player's coming and going.
///
///     PlayerSensor: {onEnter: [.. Hall_Door.PlayerEnters], onLeave: [.. Hall_Door.PlayerLeaves]}
class PlayerSensor : public PlayerTrigger {
public:
    std::vector<engine::Call> onEnter;
    std::vector<engine::Call> onLeave;
    FIELDS(onEnter, onLeave)

private:
    void OnPlayerEnter() override;
    void OnPlayerLeave() override;
};

/// In the middle of a stage's doorway: shows the stage's contents to a player who comes near outside a
/// battle, and whenever a roll-up door rises there.
class Stage_CheckInDoor : public PlayerTrigger {
public:
    engine::LayerMask doorLayers;  ///< it works only with a collider of these within a metre
    std::vector<engine::Ref<engine::Collider>> listDoorColider;
    FIELDS(doorLayers, listDoorColider)

    /// Whether no door stands in the doorway, so that one can look through.
    bool IsDoorwayOpen() const;

private:
    void onFirstFrame() override { CheckDoorColider(); }
    void OnPlayerEnter() override;

    void CheckDoorColider();
    void CheckEnableStage() const;
};

/// Marks a stage's doorway; it has no behaviour.
class Stage_CheckCancelDoor : public GameComponent {};

/// Fills a stage: walking in makes it the current one and, if it is armed, starts its wave.
class Stage_CheckInsideDoor : public PlayerTrigger {
public:
    /// For a scene to bind where the player is in no stage at all.
    void CheckInsideHall() const;

private:
    void onEnable() override { object().setLayer(layers::Zone); }
    void OnPlayerEnter() override;
    void OnPlayerLeave() override;
    void CheckInsideStage(const Stage_Master& stage) const;
};

/// Marks its collider as something that the player can vault over.
class Stage_CheckVaulting : public GameComponent {
private:
    void onFirstFrame() override;
};

}  // namespace Tolvane
