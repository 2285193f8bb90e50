#pragma once

#include <string_view>

#include "game/core/GameComponent.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

/// Base of the components on the player's root object.
class PlayerComponent : public GameComponent {
protected:
    void onCreate() override;

    bool IsTimeRunning() const { return time().scale > 0.0f; }
    /// A named input button, on the desktop and only while the player has control.
    bool KeyPressed(std::string_view button) const;
    bool KeyHeld(std::string_view button) const;

    /// Tells the player if there is none to spend.
    bool RequireStamina() const;
    /// Spends the stamina of one effort.
    engine::Sequence CoruSpendStamina();

    /// Runs a method from the next frame on, with a wait in between, until the object is switched off.
    template <class Self>
    engine::Sequence Poll(engine::Wait interval, void (Self::*step)()) {
        co_await nextFrame();
        while (true) {
            co_await interval;
            guarded([&] { (static_cast<Self*>(this)->*step)(); });
        }
    }

    engine::Ref<Player_Master> playerMaster;
    engine::Ref<Kestrune::StateManager> states;

private:
    bool TakesKeys() const;
};

/// Turns an object about the vertical to look along `direction`. A vertical direction changes nothing.
void FaceAlong(engine::Object& object, engine::Vec3 direction);

}  // namespace Tolvane
