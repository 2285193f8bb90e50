#pragma once

#include "engine/render/CameraEffects.h"
#include "game/CarryingTest.h"
#include "game/player/controller/FreeCameraLook.h"
#include "game/player/controller/StateManager.h"
#include "game/player/vitals/Player_CanvasHpBar.h"
#include "game/player/vitals/Player_Health.h"

namespace test {

/// A loaded game in the gym: the player stands in the middle, empty-handed, and looks along z.
class PlayerTest : public CarryingTest {
protected:
    void SetUp() override {
        startFloor();
        launch("Player Gym");
        frames(10);
        stand({0, 0, 0});
        hub().EventTutorialUIToggle.subscribe(
            &hub(),
            [this](bool, bool, float, float, float, std::string_view text) { messages.emplace_back(text); });
    }

    void stand(engine::Vec3 place, engine::Vec3 facing = engine::kForward) {
        body().setPose(place, engine::lookRotation(facing));
        camera().LookAlong(facing);
        wait(0.5f);
    }

    engine::Object& body() { return object("@Player"); }
    Kestrune::StateManager& states() { return get<Kestrune::StateManager>("@Player"); }
    Kestrune::FreeCameraLook& camera() { return get<Kestrune::FreeCameraLook>("@PlayerCamera"); }
    float& health() { return get<Tolvane::Player_Health>("@Player").playerHealth; }
    float& stamina() { return get<Tolvane::Player_CanvasHpBar>("@Player").changeTime; }
    bool quaking() { return get<engine::CameraQuake>("@MainCamera").isEnabled(); }
    bool shown(std::string_view path) { return object(path).isActive(); }

    /// Raises the maximum, and with it health and stamina, to 100.
    void train() {
        for (int i = 0; i < 3; ++i) player().CallEventUpgradeMaxHealth();
        stamina() = health();
    }
    void sprint() {
        play("stick 0 1\nframes 2\ntap PanelSprint\ntap PanelSprint\nframes 2");
        ASSERT_TRUE(states().isSprint);
    }
    /// Whether the action that has just begun blocks the player and then ends by itself.
    bool endsByItself() {
        frames(2);
        return !states().canAction && waitUntil([&] { return states().canAction; }, 3);
    }

    std::vector<std::string> messages;
};

}  // namespace test
