#pragma once

#include <string_view>
#include <vector>

#include "game/core/GameManager_Master.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/core/ItemKind.h"
#include "game/floors/Hall_Master.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"
#include "playtest/Playtest.h"

namespace autoplay {

using Objects = std::vector<engine::Ref<engine::Object>>;

struct Gauge {
    float value = 0.0f;
    float most = 0.0f;

    float share() const { return value / most; }
    float missing() const { return most - value; }
};

/// What the player knows. It reads the game's state and changes nothing. All but the first two need a floor.
class Senses {
public:
    explicit Senses(playtest::Playtest& game) : game_(game) {}

    bool isOnFloor() const { return static_cast<bool>(Tolvane::Hall_Master::_instance); }
    const Tolvane::GameManager_Master& master() const;

    // --- The building ---
    const Tolvane::Hall_Master& hall() const { return *Tolvane::Hall_Master::_instance; }
    bool isOn(std::string_view floor) const { return hall()._hallFloor == floor; }
    int day() const { return Tolvane::GameManager_TodayDate::_instance->todayDate; }
    /// How much of the day has passed, 0 to 1.
    float hour() const;
    Gauge fog(std::string_view floor) const;
    Gauge fog() const { return fog(hall()._hallFloor); }
    /// The level that unlocks it.
    int levelFor(std::string_view floor) const;
    /// The living ones.
    Objects zombies() const;
    Objects tagged(std::string_view tag) const { return game_.world().findAllTagged(tag); }
    /// Whether nothing solid stands between the two points.
    bool isClear(engine::Vec3 from, engine::Vec3 to) const;

    // --- The player ---
    engine::Object& body() const;
    engine::Vec3 position() const { return body().position(); }
    /// Metres over the ground.
    float distanceTo(const engine::Object& object) const;
    /// Empty for no objects.
    engine::Ref<engine::Object> nearest(const Objects& objects) const;
    const Tolvane::Player_Master& player() const { return *body().get<Tolvane::Player_Master>(); }
    const Kestrune::StateManager& states() const { return *body().get<Kestrune::StateManager>(); }
    Gauge health() const;
    Gauge mind() const;
    /// What the use button would act on.
    engine::Ref<engine::Object> offered() const;

    // --- The pack ---
    Objects carried() const;
    Objects carried(Tolvane::ItemKind kind) const;
    int count(Tolvane::ItemKind kind) const { return static_cast<int>(carried(kind).size()); }
    int resource(std::string_view name) const;
    /// The sum of damageLeftIn() over what is carried of that kind.
    float damageLeft(Tolvane::ItemKind kind) const;

private:
    playtest::Playtest& game_;
};

/// For messages.
std::string placeOf(engine::Vec3 point);

int weightOf(const engine::Object& item);
/// What one shot or blow deals if all of it hits.
float damageOf(const engine::Object& weapon);
/// What the weapon can deal before it is spent.
float damageLeftIn(const engine::Object& weapon);

}  // namespace autoplay
