#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// The zombie templates, and which of them may appear today.
class GameManager_ResourcesLoad : public GameComponent {
public:
    /// Holds from the day after the roster before it.
    struct Roster {
        int lastDay = 0;
        std::vector<std::string> names;  ///< one that stands twice comes twice as often
        FIELDS(lastDay, names)
    };

    std::vector<Roster> rosters;        ///< in order of days
    std::vector<std::string> npcNames;  ///< today's
    FIELDS(rosters, npcNames)

    /// A template of assets/templates/NPC/. Any other name is an error.
    static const engine::Template& GetNPC(const std::string& key);

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override { SetTodayNpcName(); }

    void AllNPCNameLoad(std::string_view subfolder) const;
    void SetTodayNpcName();

    static inline std::map<std::string, engine::Template> _cache_NPC;
};

}  // namespace Tolvane
