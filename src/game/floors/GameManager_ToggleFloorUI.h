#pragma once

#include <array>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// Travel between the floors: the elevator panel's floor buttons with the levels that unlock them, what a
/// trip saves, and the arrival, which after a trip by the stairs is a walk that costs resources and health.
/// A `floor` is a place in floors::All.
class GameManager_ToggleFloorUI : public GameComponent {
public:
    std::array<int, floors::Count> isFloorLevel{};  ///< the player level that each floor asks for
    FIELDS(isFloorLevel)

    void SetTextFloorLevel() const;
    engine::Ref<engine::Object> FloorButton(std::size_t floor) const;
    /// The page that asks whether to go there.
    engine::Ref<engine::Object> FloorUI(std::size_t floor) const;

private:
    void onEnable() override;
    void onFirstFrame() override { SetCurrentFloor(); }

    void CheckForFloorUIToggleRequest(std::size_t floor) const;
    void ToggleFloorUI(std::size_t floor) const;
    void SetCurrentFloor() const;

    int DrawFloorLevel(std::size_t floor) const;
    void NewFloor();
    void SaveFloor() const;
    engine::Sequence CorLoadFloor();

    void StartExiting();
    engine::Sequence CoruExiting();
    engine::Sequence CoruPlayerUseExit();
    void SetBasementText() const;
};

}  // namespace Tolvane
