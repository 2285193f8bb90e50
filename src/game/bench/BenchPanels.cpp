/*
 * Registers the four panel toggles as components; their behaviour lies in PanelToggle, set up by
 * each constructor.
 */
#include "game/bench/BenchPanels.h"

#include "engine/scene/Register.h"

namespace Tolvane {

REGISTER_COMPONENT(GameManager_ToggleBedUI);
REGISTER_COMPONENT(GameManager_ToggleResourceShopUI);
REGISTER_COMPONENT(GameManager_ToggleCoinsShopUI);
REGISTER_COMPONENT(GameManager_ToggleChoiceCheckUI);

}  // namespace Tolvane
