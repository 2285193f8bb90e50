#pragma once

#include <vector>

#include "game/enemies/NPC_Master.h"

namespace Tolvane {

/// Answers a lucky head hit with one or two resources, which spring from above the zombie's head.
class NPC_DropItems : public NpcComponent {
public:
    std::vector<engine::Template> canDropResource;  ///< kinds of the resource pool
    FIELDS(canDropResource)

private:
    void onEnable() override;
    void LoadNpcDrop();
    engine::Sequence CoruDrop(engine::Ref<engine::Object> resource, bool isOneOfSeveral);
    void PlaceAtMarker(engine::Object& resource) const;
};

}  // namespace Tolvane
