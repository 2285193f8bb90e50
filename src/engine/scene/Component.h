#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Event.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace engine {

class Audio;
class Collider;
class Input;
class Navigation;
class Physics;
class Store;
struct Collision;
struct ComponentType;

/// Base of all behaviour. A component lists its asset fields with FIELDS, overrides the callbacks it needs
/// and is made known to the loader by REGISTER_COMPONENT (engine/scene/Register.h) in its .cpp file.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    World& world() const { return object_->world(); }
    const ComponentType& type() const { return *type_; }
    /// Where the assets place it: what an AssetError about its fields or its surroundings blames.
    Source source() const { return source_; }

    /// The component's own flag, separate from its object's.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between onEnable() and onDisable(): enabled, in an active object.
    bool isRunning() const { return running_; }

    // --- Finding ---

    /// A component of the same object.
    template <class T>
    Ref<T> get() const {
        return object_->get<T>();
    }
    /// The first active object with that name, tag or path ("Canvas_UI/Panel": its later steps are direct
    /// children, hidden ones too).
    Ref<Object> findNamed(std::string_view nameOrPath) const;
    Ref<Object> findTagged(std::string_view tag) const;
    std::vector<Ref<Object>> findAllTagged(std::string_view tag) const;
    template <class T>
    Ref<T> findNamed(std::string_view nameOrPath) const {
        const Ref<Object> found = findNamed(nameOrPath);
        return found ? found->get<T>() : nullptr;
    }
    template <class T>
    Ref<T> findTagged(std::string_view tag) const {
        const Ref<Object> found = findTagged(tag);
        return found ? found->get<T>() : nullptr;
    }
    Layer layerNamed(std::string_view name) const;

    // --- Making objects ---

    /// A copy named with "(Clone)", its callbacks run. The template's pose is local to `parent`.
    Ref<Object> instantiate(const Template& source, Ref<Object> parent = nullptr) const;
    Ref<Object> instantiate(const Template& source, Vec3 position, Quat rotation,
                            Ref<Object> parent = nullptr) const;

    // --- Events ---

    /// Subscribes a method (or a function object) until this component is next disabled.
    template <class... Args, class Callback>
    void listen(Event<Args...>& event, Callback callback) {
        const std::uint64_t id = event.add(*this, std::move(callback));
        subscriptions_.push_back({event.list_, id});
    }

    // --- Sequences ---

    /// Runs the sequence up to its first wait. Disabling the component leaves it running; switching the
    /// object off ends it. On an object that is off, nothing starts.
    SequenceHandle start(Sequence sequence);
    /// Stops what `slot` holds and starts `sequence` in its place.
    void restart(SequenceHandle& slot, Sequence sequence);
    void stopAllSequences();
    /// Calls a method (or a function object) after a wait: `after(seconds(2), &Door::Close)`.
    template <class Callback>
    SequenceHandle after(Wait wait, Callback callback) {
        return start(callAfter(wait, [this, callback] { detail::callOn(*this, callback); }));
    }

    static Wait nextFrame() { return {}; }
    /// Scaled time. A wait of 0 is one frame.
    static Wait seconds(float duration) { return {Wait::Kind::Seconds, duration}; }
    /// Until the contacts of the next physics step have been reported.
    static Wait nextStep() { return {Wait::Kind::Step}; }

    // --- Services; each but the first three needs its own header ---

    Time& time() const;
    float deltaTime() const { return time().delta; }
    Random& random() const;
    Store& store() const;
    Physics& physics() const;
    Navigation& navigation() const;
    Input& input() const;
    Audio& audio() const;

    Vec3 position() const { return object_->position(); }
    Quat rotation() const { return object_->rotation(); }

    // --- Callbacks of engine systems, which send them through guarded() ---

    /// The animator on this object is about to solve its look-at and IK goals.
    virtual void onAnimatorIK() {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    /// Runs `callback` as one of this component's: a failure in it is logged under the component's name
    /// and goes no further. An AssetError also ends the game, once the frame is over.
    template <class Callback>
    void guarded(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& failure) {
            report(failure);
        }
    }

protected:
    Component() = default;

    /// Once, when the object is first active, straight before the first onEnable(). Fields are loaded and
    /// every object of the scene or template exists.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update or step after the component is first enabled.
    virtual void onFirstFrame() {}
    /// Each physics step, before the solver.
    virtual void onStep() { idlePhases_ |= bit(Phase::Step); }
    virtual void onUpdate() { idlePhases_ |= bit(Phase::Update); }
    /// After sequences and animation.
    virtual void onLateUpdate() { idlePhases_ |= bit(Phase::LateUpdate); }
    /// Also before it is destroyed, when everything that dies with it is still there.
    virtual void onDisable() {}

    /// Asks for onPoseChanged().
    void watchPose();
    /// The object's world pose changed. Sent once until the pose is next read, possibly in the middle of a
    /// change: only make a note.
    virtual void onPoseChanged() {}
    virtual void onLayerChanged() {}
    /// The object or one of its ancestors got a new parent.
    virtual void onParentChanged() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class Spawner;
    friend class UpdateList;
    friend class World;

    enum class Phase : std::uint8_t { FirstFrame, Step, Update, LateUpdate };
    static constexpr unsigned bit(Phase phase) { return 1U << static_cast<unsigned>(phase); }

    struct Subscription {
        std::weak_ptr<detail::HandlerList> list;
        std::uint64_t id;
    };

    static Sequence callAfter(Wait wait, std::function<void()> callback);
    static void sortByPriority(std::vector<Ref<Component>>& components);
    /// Sends whichever of onCreate(), onEnable() and onDisable() the flags now call for.
    void refreshLifecycle();
    void runPhase(Phase phase);
    void report(const std::exception& failure) const;

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    Source source_;
    int priority_ = 0;
    std::uint64_t serial_ = 0;  ///< creation order
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    unsigned idlePhases_ = 0;    ///< those it has shown to have no use for
    unsigned listedPhases_ = 0;  ///< those whose list holds it
    std::vector<SequenceHandle> sequences_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace engine
