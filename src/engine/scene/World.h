#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

class Assets;
class Scheduler;
class UpdateList;
struct Project;

/// What the game asks of the program around it, and what that program tells the game.
struct Display {
    glm::ivec2 size{1280, 720};  ///< pixels, written by the program
    int targetFrameRate = 0;     ///< 0: no limit
    bool vsync = true;
    bool keepAwake = false;
    bool quitRequested = false;
};

/// The running scene: it owns the objects and the systems and drives the frame.
class World {
public:
    World(Assets& assets, Store& store, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Assets& assets() const { return assets_; }
    const Project& project() const;
    Store& store() const { return store_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    Display& display() { return display_; }

    /// Constructs a system from this world and `args`.
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto system = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *system;
        systems_.push_back({&typeid(T), std::move(system)});
        return added;
    }
    /// The system that was added as a `T`.
    template <class T>
    T& system() const {
        return static_cast<T&>(findSystem(typeid(T)));
    }

    /// One frame of `unscaledDelta` seconds, up to but without the drawing. Throws AssetError if a faulty
    /// asset has come to light.
    void advance(float unscaledDelta);

    // --- Scenes ---

    const std::string& sceneName() const { return sceneName_; }
    /// Replaces the scene at the end of the frame.
    void requestScene(std::string_view name) { requestedScene_ = name; }
    /// Replaces it now; not for use inside a frame. Throws AssetError for a faulty scene.
    void loadScene(std::string_view name);

    // --- Objects ---

    const std::vector<Object*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    /// These three see only active objects, in hierarchy order.
    Ref<Object> findNamed(std::string_view nameOrPath) const;
    Ref<Object> findTagged(std::string_view tag) const;
    std::vector<Ref<Object>> findAllTagged(std::string_view tag) const;
    /// Every `T` in the scene, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> findAll(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (const Object* root : roots_) {
            if (search == Search::ActiveOnly && !root->isActive()) continue;
            const auto below = root->getAllInChildren<T>(search);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    /// Throws AssetError for an unknown name.
    Template templateNamed(std::string_view name) const;
    /// The templates defined in the files of assets/templates/<folder>/, in the order written.
    std::vector<Template> templatesIn(std::string_view folder) const;

    struct Placement {
        Vec3 position;
        Quat rotation;
    };
    /// See Component::instantiate().
    Ref<Object> instantiate(const Template& source, Ref<Object> parent = nullptr,
                            std::optional<Placement> placement = std::nullopt);

private:
    friend class Component;
    friend class Object;
    friend class Spawner;

    struct SystemEntry {
        const std::type_info* type;
        std::unique_ptr<System> system;
    };
    struct Destruction {
        Ref<Object> object;
        double due;
    };

    System& findSystem(const std::type_info& type) const;
    void callSystems(void (System::*hook)());
    UpdateList& listFor(Component::Phase phase) const;
    void runSteps();
    void throwAssetFault();

    Object& createObject(std::string_view name, Object* parent);
    void noteTagged(Object& object);
    void destroyDueObjects();
    void destroyNow(const std::vector<Object*>& tops);
    void unloadScene();

    Assets& assets_;
    Store& store_;
    Random random_;
    Display display_;
    Time time_;
    double now_ = 0.0;  ///< the clocks in full precision, for hours of play
    double unscaledNow_ = 0.0;
    double unsteppedTime_ = 0.0;
    std::uint64_t stepCount_ = 0;
    bool inStep_ = false;

    std::vector<SystemEntry> systems_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<UpdateList>> updateLists_;

    std::string sceneName_;
    std::optional<std::string> requestedScene_;
    std::optional<AssetError> assetFault_;  ///< the first that a callback has met
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::map<std::string, std::vector<Ref<Object>>, std::less<>> byTag_;
    std::vector<Destruction> destructions_;
    std::uint64_t componentsMade_ = 0;
};

}  // namespace engine
