#include "engine/scene/Register.h"

// Components without fields or behaviour, which only mark what sort of item their object is.

namespace Tolvane {

#define MARKER(Class)                          \
    class Class : public engine::Component {}; \
    REGISTER_COMPONENT(Class)

MARKER(Gun_AmmoUI);
MARKER(Gun_BurstFireIndicator);
MARKER(Melee_AmmoUI);
MARKER(Throwing_AmmoUI);
MARKER(Throwing_NPCThrow);
MARKER(StateItem_UseFoodItem);
MARKER(StateItem_UseMindItem);

}  // namespace Tolvane
