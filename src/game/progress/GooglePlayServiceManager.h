#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameComponent.h"

namespace engine {
class GameServices;
}

/// The game's link to the game-services client; every scene has one. In test mode it does nothing.
/// An achievement goes by its marker: the store key that says it was reported, which outlives a new game.
class GooglePlayServiceManager : public Tolvane::GameComponent {
public:
    static inline engine::Ref<GooglePlayServiceManager> Instance;

    struct Achievement {
        std::string marker;
        std::string identifier;  ///< the client's name for it
        FIELDS(marker, identifier)
    };
    std::vector<Achievement> achievements;
    FIELDS(achievements)

    /// Reports an achievement unless its marker is stored. Signed out, it only signs in: call it again.
    void Complete(std::string_view marker);
    /// Signed out, it only signs in.
    void ShowAchivementUI();

private:
    void onCreate() override;

    void Login();
    bool isAuthenticated() const;
    /// Starts a sign-in if that is all that is missing.
    bool CheckCanUseClient();
    engine::GameServices& Client() const;
};
