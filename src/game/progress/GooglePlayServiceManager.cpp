/*
 * Reports achievements to the game-services client and notes in the store which ones it accepted.
 * Complete turns a marker into the client's identifier, and the answer arrives in a callback that
 * stores the marker. A failed report leaves no marker, so the next call tries again.
 */
#include "game/progress/GooglePlayServiceManager.h"

#include <algorithm>

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/services/GameServices.h"
#include "engine/store/Store.h"

using engine::GameServices;

REGISTER_COMPONENT(GooglePlayServiceManager);

void GooglePlayServiceManager::onCreate() {
    Instance = this;
    Client().activate();
}

void GooglePlayServiceManager::Complete(std::string_view marker) {
    if (store().has(marker) || !CheckCanUseClient()) return;
    const auto found = std::ranges::find(achievements, marker, &Achievement::marker);
    if (found == achievements.end()) return engine::log::error("no achievement has the marker ", marker);
    // The callback takes its own copy of the marker, as the caller's view may be gone by the time
    // the answer comes.
    Client().reportProgress(found->identifier, GameServices::kComplete, *this,
                            [this, key = found->marker](bool success) {
                                if (success) store().setInt(key, 1);
                            });
}

void GooglePlayServiceManager::ShowAchivementUI() {
    if (CheckCanUseClient()) Client().showAchievements();
}

void GooglePlayServiceManager::Login() {
    Client().signIn(*this, [](bool success) {
        if (!success) engine::log::info("Login Fail");
    });
}

bool GooglePlayServiceManager::isAuthenticated() const {
    return Client().isSignedIn();
}

bool GooglePlayServiceManager::CheckCanUseClient() {
    if (GameMaster()->testMode) return false;
    if (!isAuthenticated()) Login();
    // Asked again because a sign-in may still be under way; the caller goes on only if it has
    // already finished.
    return isAuthenticated();
}

GameServices& GooglePlayServiceManager::Client() const {
    return world().system<GameServices>();
}
