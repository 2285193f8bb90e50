#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Draws its element only while another object is active, as the mark on the tab of an open panel.
///
///     ShownWith: {other: PanelShop}
class ShownWith : public Component {
public:
    Ref<Object> other;
    FIELDS(other)
};

}  // namespace engine
