#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "game/core/GameComponent.h"

namespace Tolvane {

class Stage_Master;

/// A door moved by a ClipPlayer: automatic, or opened and closed by the player's use outside battles. Its own
/// collider is what the player points at; a PlayerSensor below it tells it who is near.
class Hall_Door : public GameComponent {
public:
    float OpenSpeed = 1.0f;
    float CloseSpeed = 1.0f;
    bool isAutomatic = false;
    bool AutoClose = false;        ///< a manual door closes behind the player, which in a battle locks it
    bool DoubleSidesOpen = false;  ///< it swings away from the player
    std::string OpenForwardAnimName = "Door_anim";  ///< for a player on its +z side
    std::string OpenBackwardAnimName = "DoorBack_anim";
    engine::LayerMask stageLayer;  ///< of the stages' inside triggers
    std::vector<engine::Clip> openDoorAudioClips;
    std::vector<engine::Clip> closeDoorAudioClips;
    bool inTrigger = false;
    bool isOpen = false;    ///< stays false on an automatic door
    std::string _animName;  ///< the clip in use
    FIELDS(OpenSpeed, CloseSpeed, isAutomatic, AutoClose, DoubleSidesOpen, OpenForwardAnimName,
           OpenBackwardAnimName, stageLayer, openDoorAudioClips, closeDoorAudioClips, inTrigger, isOpen,
           _animName)

    /// The player's use.
    void CheckDoor();
    void PlayerEnters();
    void PlayerLeaves();

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override { CheckStageColider(); }

    void CheckStageColider();
    void EnableDoorStage() const;
    void OpenDoor();
    void CloseDoor() const;
    void ReopenIfClosing();
    void PlayOneOf(const std::vector<engine::Clip>& clips) const;

    std::vector<engine::Ref<Stage_Master>> listDoorStage;
};

}  // namespace Tolvane
