#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tolvane {

/// Publishes the player's root object and the tags of the two sides, before any other game component wakes.
class GameManager_References : public engine::Component {
public:
    static inline engine::Ref<engine::Object> _player;  ///< empty in the main menu
    static inline std::string _playerTag;
    static inline std::string _enemyTag;

    std::string playerTag;
    std::string enemyTag;
    FIELDS(playerTag, enemyTag)

private:
    void onEnable() override;
};

}  // namespace Tolvane
