#pragma once

#include <string>
#include <string_view>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// Ties the scenes together. It wakes last and tells everybody whether this is a new game or a saved one,
/// places the player, and saves on the way to another scene.
class GameManager_GoToTheScene : public GameComponent {
public:
    engine::Vec3 newGamePosition = engine::kZero;  ///< of the player, on the storage floor
    FIELDS(newGamePosition)

private:
    void onCreate() override;
    void onEnable() override;

    engine::Sequence CoruSetPlayerResumePos();
    engine::Vec3 StartPosition() const;

    void GoToMenuScene();
    void GoToNewGameScene();
    void GoToResumeScene();
    void GoToFloorScene(std::string_view floor);
    void CheckSaveLoadScene(std::string_view sceneName);
    engine::Sequence CoruCheckSaveLoadScene(std::string sceneName);

    void NewGotoScene() const;
    void SaveGotoScene() const;
    void LoadGotoScene();
};

}  // namespace Tolvane
