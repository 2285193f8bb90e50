/*
 * Takes resources from the pool when a head shot is announced and launches them from the zombie's
 * marker. All are taken and placed before any is launched, because each launch must know whether
 * it has company.
 */
#include "game/enemies/body/NPC_DropItems.h"

#include "engine/scene/Register.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/items/Item_Master.h"
#include "game/items/pools/ObjectPooling.h"

namespace Tolvane {

REGISTER_COMPONENT(NPC_DropItems);

namespace {
constexpr int kMostDrops = 2;
}

void NPC_DropItems::onEnable() {
    listen(npcMaster->EventNpcHeadShot, &NPC_DropItems::LoadNpcDrop);
}

void NPC_DropItems::LoadNpcDrop() {
    std::vector<engine::Ref<engine::Object>> npcToDrop;
    for (int left = random().range(1, kMostDrops + 1); left > 0; --left) {
        const engine::Template& kind = random().pick(canDropResource);
        // A kind for which the pool returns nothing is skipped, so fewer may appear than were
        // drawn.
        if (const auto resource = ObjectPooling_Resource::instance->GetResourceAllQueue(kind.name())) {
            PlaceAtMarker(*resource);
            npcToDrop.push_back(resource);
        }
    }
    for (const auto& resource : npcToDrop) start(CoruDrop(resource, npcToDrop.size() > 1));
}

engine::Sequence NPC_DropItems::CoruDrop(engine::Ref<engine::Object> resource, bool isOneOfSeveral) {
    co_await nextFrame();
    // Two in one place shove each other apart; switching them off takes that speed away again.
    if (isOneOfSeveral) resource->setActive(false);
    co_await nextFrame();
    resource->setActive(true);
    resource->setParent(nullptr);
    // Placed again, since the shove may have moved it; the throw waits one more frame, with the
    // resource active and free of its parent.
    PlaceAtMarker(*resource);
    co_await nextFrame();
    if (const auto itemMaster = resource->get<Item_Master>()) itemMaster->CallEventObjectThrow();
}

void NPC_DropItems::PlaceAtMarker(engine::Object& resource) const {
    resource.setPose(npcMaster->npc->stateFlag->position(), engine::kNoRotation);
}

}  // namespace Tolvane
