/*
 * Copies the scene's tags into statics, then finds the player by the copied tag.
 */
#include "game/core/GameManager_References.h"

#include "engine/scene/Register.h"

namespace Tolvane {

REGISTER_COMPONENT(GameManager_References);

void GameManager_References::onEnable() {
    _playerTag = playerTag;
    _enemyTag = enemyTag;
    _player = findTagged(_playerTag);
}

}  // namespace Tolvane
