#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Tolvane {

/// Hands out copies of templates by name, longest idle first, and takes them back. It makes its stock at its
/// first frame, grows on demand and never shrinks.
class ObjectPool : public engine::Component {
public:
    struct Kind {
        engine::Template source;  ///< its name is the kind's key
        int stock = 1;            ///< copies made at the start
        FIELDS(source, stock)

        std::deque<engine::Ref<engine::Object>> idle;
    };

    std::vector<Kind> kinds;
    engine::Ref<engine::Object> poolingGoTrans;  ///< idle objects wait under it, switched off
    FIELDS(kinds, poolingGoTrans)

    bool Holds(std::string_view queueName) { return FindKind(queueName) != nullptr; }

protected:
    void MakeStock();
    /// Switched on, at the scene's root; empty for a name that is no key.
    engine::Ref<engine::Object> Take(std::string_view queueName);
    /// Destroys an object that is of none of the kinds; ignores one that is idle already.
    void GiveBack(engine::Ref<engine::Object> pooled);

private:
    Kind* FindKind(std::string_view key);
};

/// Gives each pool its `instance`, from its first frame to the end of its scene.
template <class Pool>
class ScenePool : public ObjectPool {
public:
    static inline engine::Ref<Pool> instance;

private:
    void onFirstFrame() override {
        instance = static_cast<Pool*>(this);
        MakeStock();
    }
};

/// Weapons, throwables, kits and the zombies' bombs.
class ObjectPooling_Item : public ScenePool<ObjectPooling_Item> {
public:
    /// The item comes out as new: loaded, whole and ready to throw.
    engine::Ref<engine::Object> GetItemAllQueue(std::string_view queueName);
    void InsertItemAllQueue(engine::Ref<engine::Object> pooled) { GiveBack(pooled); }
};

/// Bags, barrels, cabinets and boxes.
class ObjectPooling_OtherItem : public ScenePool<ObjectPooling_OtherItem> {
public:
    engine::Ref<engine::Object> GetOtherItemAllQueue(std::string_view queueName) { return Take(queueName); }
    void InsertOtherItemAllQueue(engine::Ref<engine::Object> pooled) { GiveBack(pooled); }
};

/// Resource pickups. One that was collected before is still in its carried state: raise its throw event.
class ObjectPooling_Resource : public ScenePool<ObjectPooling_Resource> {
public:
    engine::Ref<engine::Object> GetResourceAllQueue(std::string_view queueName) { return Take(queueName); }
    void InsertResourceAllQueue(engine::Ref<engine::Object> pooled) { GiveBack(pooled); }
};

/// Rows of the interface.
class ObjectPooling_UI : public ScenePool<ObjectPooling_UI> {
public:
    engine::Ref<engine::Object> GetUIAllQueue(std::string_view queueName) { return Take(queueName); }
    void InsertUIAllQueue(engine::Ref<engine::Object> pooled) { GiveBack(pooled); }
};

/// Arrows and rockets.
class ObjectPooling_Bullet : public ScenePool<ObjectPooling_Bullet> {
public:
    engine::Ref<engine::Object> GetBulletAllQueue(std::string_view queueName) { return Take(queueName); }
    /// Also makes the projectile a solid, free body again.
    void InsertBulletAllQueue(engine::Ref<engine::Object> pooled);
};

/// Hit and explosion effects, which hand themselves back.
class ObjectPooling_Effect : public ScenePool<ObjectPooling_Effect> {
public:
    engine::Ref<engine::Object> GetEffectAllQueue(std::string_view queueName) { return Take(queueName); }
    void InsertEffectAllQueue(engine::Ref<engine::Object> pooled) { GiveBack(pooled); }

    /// Takes an effect and puts it at `point`, looking along `normal`. An unknown one shows nothing.
    static void Show(const engine::Template& effect, engine::Vec3 point,
                     engine::Vec3 normal = engine::kForward);
};

/// The rocks that zombies wear as armour.
class ObjectPooling_Enemy : public ScenePool<ObjectPooling_Enemy> {
public:
    engine::Ref<engine::Object> GetDustyAllQueue(std::string_view queueName) { return Take(queueName); }
    void InsertDustyAllQueue(engine::Ref<engine::Object> pooled) { GiveBack(pooled); }
};

}  // namespace Tolvane
