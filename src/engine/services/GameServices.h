#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

/// A local stand-in for a game-services client. It contacts nothing: achievements are kept in the store and
/// shown on a copy of the template "AchievementsScreen". Every answer comes in the next frame, and only
/// while its `caller` lives.
class GameServices : public System {
public:
    using Answer = std::function<void(bool success)>;

    static constexpr double kComplete = 100.0;  ///< an achievement's progress, in per cent

    /// How the service behaves; for tests.
    struct Conditions {
        bool refusesSignIn = false;
        bool refusesReports = false;
    };
    Conditions conditions;

    using System::System;

    /// Signs the device's player in without asking, so that the first report or tap is not spent on that.
    void activate() { signedIn_ = !conditions.refusesSignIn; }
    void signIn(Component& caller, Answer answer);
    bool isSignedIn() const { return signedIn_; }

    /// Progress never falls.
    void reportProgress(std::string_view achievement, double progress, Component& caller, Answer answer);
    bool isUnlocked(std::string_view achievement) const;
    void showAchievements();

private:
    bool signedIn_ = false;
    Ref<Object> screen_;
};

/// The root of the achievements screen. A button can call `close`.
class AchievementsScreen : public Component {
public:
    void close() { object().destroy(); }
};

/// An entry of that screen. It switches on one of two objects.
///
///     AchievementEntry: {achievement: first_blood, locked: Lock, unlocked: Trophy}
class AchievementEntry : public Component {
public:
    std::string achievement;
    Ref<Object> locked;
    Ref<Object> unlocked;
    FIELDS(achievement, locked, unlocked)

private:
    void onEnable() override;
};

}  // namespace engine
