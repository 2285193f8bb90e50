/*
 * Keeps achievement progress as floats in the store and answers requests through callbacks delayed
 * by a frame. Entries on the achievements screen read the same progress back when they are
 * enabled.
 */
#include "engine/services/GameServices.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

std::string keyOf(std::string_view achievement) {
    return concat("achievement.", achievement);
}

}  // namespace

REGISTER_ENGINE_COMPONENT(AchievementsScreen, close);
REGISTER_ENGINE_COMPONENT(AchievementEntry);

void GameServices::signIn(Component& caller, Answer answer) {
    // The sign-in itself waits too, so isSignedIn() keeps its old value until the answer is due.
    caller.after(Component::nextFrame(), [this, answer = std::move(answer)] {
        activate();
        answer(signedIn_);
    });
}

void GameServices::reportProgress(std::string_view achievement, double progress, Component& caller,
                                  Answer answer) {
    // Decided now and captured, so the later answer matches what was stored even if the sign-in
    // state changes meanwhile.
    const bool accepted = signedIn_ && !conditions.refusesReports;
    if (accepted) {
        Store& store = world().store();
        const std::string key = keyOf(achievement);
        // A report of 40 after 60 leaves 60; the first report is compared with 0.
        store.setFloat(key, std::max(store.getFloat(key), static_cast<float>(progress)));
    }
    caller.after(Component::nextFrame(), [accepted, answer = std::move(answer)] { answer(accepted); });
}

bool GameServices::isUnlocked(std::string_view achievement) const {
    return world().store().getFloat(keyOf(achievement)) >= kComplete;
}

void GameServices::showAchievements() {
    if (!screen_) screen_ = world().instantiate(world().templateNamed("AchievementsScreen"));
}

void AchievementEntry::onEnable() {
    const bool isUnlocked = world().system<GameServices>().isUnlocked(achievement);
    locked->setActive(!isUnlocked);
    unlocked->setActive(isUnlocked);
}

}  // namespace engine
