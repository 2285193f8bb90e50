/*
 * Registers the hub, whose events and state are all in the header.
 */
#include "game/items/throwing/Throwing_Master.h"

#include "engine/scene/Register.h"

namespace Tolvane {

REGISTER_COMPONENT(Throwing_Master);

}  // namespace Tolvane
