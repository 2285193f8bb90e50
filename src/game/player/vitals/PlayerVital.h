#pragma once

#include <string_view>

#include "game/player/PlayerComponent.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Tolvane {

/// What health and mind have in common: their limits, a number and a bar on the HUD, and a warning.
class PlayerVital : public PlayerComponent {
public:
    static constexpr int kStartingMaximum = 25;
    static constexpr int kUpgradeStep = 25;
    static constexpr int kCap = 100;  ///< of the maximum; this much fills a bar
    static constexpr float kFillPerUnit = 0.01f;
    static constexpr float kLow = 10.0f;  ///< below this the player is warned and loses an ability

    bool checktWarning = false;  ///< the player has been warned of this low
    FIELDS(checktWarning)

protected:
    /// The paths are below "Canvas_UI".
    void FindDisplay(std::string_view textPath, std::string_view barPath);
    /// The warning shows once each time the value falls low.
    void Display(float value, std::string_view warning);
    /// Called at the first frame: while the scene's state loads, the texts have no language yet.
    void AllowWarnings() { mayWarn = true; }
    engine::Sequence FlashBar(float duration);

private:
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> bar;
    bool mayWarn = false;
};

/// A reserve that effort drains and rest refills, up to the vital whose panel it shares. Its bar is shown
/// only while it is in use.
class PlayerMeter : public PlayerComponent {
public:
    float changeTime = 0.0f;    ///< what is left, in the vital's units
    float deductTime = 0.1f;    ///< seconds between two steps of a drain
    float increaseTime = 0.2f;  ///< and of the refill
    FIELDS(changeTime, deductTime, increaseTime)

protected:
    /// The vital's value.
    virtual float Limit() const = 0;

    /// Starts full. The path is below "Canvas_UI".
    void FindBar(std::string_view path);
    /// Ends whatever drain or refill runs.
    void StartDrain(engine::Sequence sequence);
    /// Takes `step` every `deductTime` until `lasts` is cleared or the reserve is spent.
    engine::Sequence DrainWhile(const bool* lasts, float step);
    /// Sets `isUsable` once the reserve has reached `threshold`.
    void StartRefill(bool* isUsable, float threshold);
    /// One more refill beside that one, until it is full or a drain starts: the two add at twice the pace.
    void StartSecondRefill(bool* isUsable, float threshold);
    bool IsSpent() const { return changeTime < 0.0f; }
    void ShowFill() const;

private:
    void CheckChangeTimeMax() { changeTime = std::min(changeTime, Limit()); }
    engine::Sequence Refill(bool* isUsable, float threshold);

    engine::Ref<engine::Image> bar;
    engine::SequenceHandle drain;
    engine::SequenceHandle refill;
    engine::SequenceHandle secondRefill;
};

}  // namespace Tolvane
