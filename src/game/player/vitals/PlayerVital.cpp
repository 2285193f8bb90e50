/*
 * Draws a vital's number and bar, and runs the reserve that shares its panel. StartDrain() stops
 * both refills before a drain, and a later refill raises changeTime until it has passed Limit().
 * Drains and refills are sequences that deal with the rest of the player through the flags whose
 * addresses they are given.
 */
#include "game/player/vitals/PlayerVital.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace Tolvane {

namespace {
constexpr float kWarningSeconds = 3.0f;
constexpr float kRefillStep = 1.0f;
constexpr float kCrouchedRefillStep = 2.0f;
}  // namespace

void PlayerVital::FindDisplay(std::string_view textPath, std::string_view barPath) {
    text = FindUI<Label>(textPath);
    bar = FindUI<Image>(barPath);
}

void PlayerVital::Display(float value, std::string_view warning) {
    // To hundredths: thousands of small steps leave rounding noise in the last digits.
    text->text = toText(std::round(value * 100.0f) / 100.0f);
    bar->fill = value * kFillPerUnit;
    const bool low = mayWarn && value < kLow;
    if (low && !checktWarning) ShowMessage(warning, kWarningSeconds);
    // Remembered so that one fall warns once: 12, 9, 8 warns at 9, and after a rise to 11 the next
    // 9 warns again.
    checktWarning = low;
}

Sequence PlayerVital::FlashBar(float duration) {
    bar->color = colors::red;
    co_await seconds(duration);
    bar->color = colors::white;
}

void PlayerMeter::FindBar(std::string_view path) {
    bar = FindUI<Image>(path);
    changeTime = Limit();
    ShowFill();
}

void PlayerMeter::ShowFill() const {
    bar->fill = changeTime * PlayerVital::kFillPerUnit;
}

void PlayerMeter::StartDrain(Sequence sequence) {
    refill.stop();
    secondRefill.stop();
    CheckChangeTimeMax();
    ShowFill();
    bar->object().setActive(true);
    restart(drain, std::move(sequence));
}

Sequence PlayerMeter::DrainWhile(const bool* lasts, float step) {
    co_await nextFrame();
    while (*lasts) {
        changeTime -= step;
        co_await seconds(deductTime);
        // Spent means below zero, so a reserve of 2 with steps of 1 lasts three steps.
        if (IsSpent()) co_return;
        ShowFill();
    }
}

void PlayerMeter::StartRefill(bool* isUsable, float threshold) {
    restart(refill, Refill(isUsable, threshold));
}

void PlayerMeter::StartSecondRefill(bool* isUsable, float threshold) {
    restart(secondRefill, Refill(isUsable, threshold));
}

Sequence PlayerMeter::Refill(bool* isUsable, float threshold) {
    ShowFill();
    co_await nextFrame();
    // Judged by the value, not by the bar, whose fill cannot pass a limit of 100.
    for (bool wasFull = false; !wasFull;) {
        // Tested before the step, so a refill ends past the limit: with a limit of 25 and steps of
        // 1, 25 goes to 26 and then 27 before the bar is hidden. StartDrain() cuts the excess off
        // again.
        wasFull = changeTime > Limit();
        changeTime += states->crouching ? kCrouchedRefillStep : kRefillStep;
        co_await seconds(increaseTime);
        if (changeTime >= threshold) *isUsable = true;
        ShowFill();
    }
    bar->object().setActive(false);
}

}  // namespace Tolvane
