#pragma once

#include "game/core/GameComponent.h"

// Resting at the bed. The mind itself is restored by the day clock, which the making bar hurries along while
// the player rests.

/// The bed panel's three buttons: it refuses a rest or starts one.
class Room_RestCheck : public Tolvane::GameComponent {
private:
    void onEnable() override;
    void MobileCheckRestButton(const engine::Event<>& rest) const;
};

namespace Tolvane {

/// A rest under way: the making bar, and the eyes falling shut.
class Room_RestMind : public GameComponent {
public:
    /// Seconds. What a rest restores grows with the square of its time: 5.5, 12 and 21 for these.
    static constexpr float kShortRestTime = 1.0f;
    static constexpr float kMediumRestTime = 1.5f;
    static constexpr float kLongRestTime = 2.0f;

    /// A time of 0 or less stands for the usual one.
    float shortRestTime = kShortRestTime;
    float mediumRestTime = kMediumRestTime;
    float longRestTime = kLongRestTime;
    FIELDS(shortRestTime, mediumRestTime, longRestTime)

private:
    void onEnable() override;
    void Rest(float restTime);
    engine::Sequence RestDissolveCallCanvas(float restTime);
    void EndScreenEffect();

    const engine::Event<>* effectOff = nullptr;  ///< the hub's event that ends the effect now showing
};

}  // namespace Tolvane
