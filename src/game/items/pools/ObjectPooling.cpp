/*
 * Keeps a queue of idle copies for each template and serves requests from it by name. Take pops
 * the front of a queue, or instantiates when it is empty; GiveBack finds the queue again from the
 * object's own name. A pooled object must therefore keep its name, and must go back to the pool
 * that has its kind, since each pool searches just its own list.
 */
#include "game/items/pools/ObjectPooling.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Register.h"
#include "game/items/Item_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(ObjectPooling_Item);
REGISTER_COMPONENT(ObjectPooling_OtherItem);
REGISTER_COMPONENT(ObjectPooling_Resource);
REGISTER_COMPONENT(ObjectPooling_UI);
REGISTER_COMPONENT(ObjectPooling_Bullet);
REGISTER_COMPONENT(ObjectPooling_Effect);
REGISTER_COMPONENT(ObjectPooling_Enemy);

namespace {

// Removes copy marks until none is left, so "Arrow(Clone)(Clone)" becomes "Arrow" and matches its
// template's name.
std::string KeyOf(std::string name) {
    constexpr std::string_view kCopyMark = "(Clone)";
    for (auto at = name.find(kCopyMark); at != std::string::npos; at = name.find(kCopyMark)) {
        name.erase(at, kCopyMark.size());
    }
    return name;
}

}  // namespace

void ObjectPool::MakeStock() {
    // Made under a hidden root, the stock wakes only when it is first handed out: no sound, spark or rule of
    // an idle object runs as the scene starts.
    poolingGoTrans->setActive(false);
    for (Kind& kind : kinds) {
        for (int i = 0; i < kind.stock; ++i) {
            kind.idle.push_back(instantiate(kind.source, poolingGoTrans));
            kind.idle.back()->setActive(false);
        }
    }
    poolingGoTrans->setActive(true);
}

ObjectPool::Kind* ObjectPool::FindKind(std::string_view key) {
    const auto found =
        std::ranges::find_if(kinds, [key](const Kind& kind) { return kind.source.name() == key; });
    return found == kinds.end() ? nullptr : &*found;
}

Ref<Object> ObjectPool::Take(std::string_view queueName) {
    Kind* kind = FindKind(queueName);
    if (!kind) return nullptr;
    // A copy made on demand joins `idle` only when it is given back, so that is when the stock
    // grows.
    const Ref<Object> taken = kind->idle.empty() ? instantiate(kind->source) : kind->idle.front();
    if (!kind->idle.empty()) kind->idle.pop_front();
    taken->setParent(nullptr);
    taken->setActive(true);
    return taken;
}

void ObjectPool::GiveBack(Ref<Object> pooled) {
    Kind* kind = FindKind(KeyOf(pooled->name()));
    if (!kind) {
        pooled->destroy();
        return;
    }
    // Queued twice, one object would later be handed to two callers at once.
    if (std::ranges::find(kind->idle, pooled) != kind->idle.end()) return;
    kind->idle.push_back(pooled);
    pooled->setParent(poolingGoTrans);
    pooled->setActive(false);
}

Ref<Object> ObjectPooling_Item::GetItemAllQueue(std::string_view queueName) {
    const Ref<Object> item = Take(queueName);
    // Raised after Take has switched the item on, because components such as Item_Throwing
    // subscribe to this event in onEnable.
    if (const auto itemMaster = item ? item->get<Item_Master>() : nullptr) itemMaster->CallEventItemRespawn();
    return item;
}

void ObjectPooling_Bullet::InsertBulletAllQueue(Ref<Object> pooled) {
    // The reset comes before the return, so whatever waits in the queue is ready and Take needs no
    // extra step.
    if (const auto collider = pooled->get<Collider>()) collider->isTrigger = false;
    if (const auto body = pooled->get<Rigidbody>()) {
        body->setKinematic(false);
        body->useGravity = true;
    }
    GiveBack(pooled);
}

void ObjectPooling_Effect::Show(const Template& effect, Vec3 point, Vec3 normal) {
    if (const auto shown = instance->GetEffectAllQueue(effect.name()))
        shown->setPose(point, lookRotation(normal));
}

}  // namespace Tolvane
