/*
 * Answers questions about the game by reading its objects and singletons afresh on each call, so
 * no answer is cached and a change of scene needs no notice here. The methods reach the game
 * manager, the hall or the player's body and read components from there. The free functions at the
 * end judge single items and need no Senses, so they work on the pack's weapons and on the bench's
 * samples alike.
 */
#include "autoplay/Senses.h"

#include "engine/physics/Physics.h"
#include "game/core/GameManager_References.h"
#include "game/enemies/NPC_Master.h"
#include "game/floors/GameManager_ToggleFloorUI.h"
#include "game/items/Item_Info.h"
#include "game/items/guns/Gun_Master.h"
#include "game/player/inventory/Player_ResourceBox.h"
#include "game/player/senses/Player_DetectItem.h"
#include "game/player/vitals/Player_Health.h"
#include "game/player/vitals/Player_Mind.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

constexpr float kPelletsInAShell = 10.0f;

// The arrays kept for each floor follow the order of floors::All, so a floor's place there is its
// index in them.
std::size_t indexOf(std::string_view floor) {
    return static_cast<std::size_t>(IndexOf(floors::All, floor));
}

}  // namespace

const GameManager_Master& Senses::master() const {
    return *game_.world().findTagged(tags::GameManager)->get<GameManager_Master>();
}

// --- The building ---

float Senses::hour() const {
    // With 90 of 360 gone, this gives 0.25.
    const GameManager_TodayDate& clock = *GameManager_TodayDate::_instance;
    return clock.todayTime / clock.oneDayTime;
}

Gauge Senses::fog(std::string_view floor) const {
    return {hall().currentFog[indexOf(floor)], static_cast<float>(hall().maxFog[indexOf(floor)])};
}

int Senses::levelFor(std::string_view floor) const {
    return master().get<GameManager_ToggleFloorUI>()->isFloorLevel[indexOf(floor)];
}

Objects Senses::zombies() const {
    Objects found = tagged(tags::Enemy);
    // Tagged enemies can include dead ones, which would otherwise count as targets.
    std::erase_if(found, [](const Ref<Object>& zombie) { return zombie->get<NPC_Master>()->isNpcDead; });
    return found;
}

bool Senses::isClear(Vec3 from, Vec3 to) const {
    // Only layers in the player's own mask can block the line.
    return !game_.world().system<Physics>().linecast(from, to, states().layerMask);
}

// --- The player ---

Object& Senses::body() const {
    return *GameManager_References::_player;
}

float Senses::distanceTo(const Object& object) const {
    // Height is dropped first, so something straight overhead is at distance 0.
    return length(flat(object.position() - position()));
}

Ref<Object> Senses::nearest(const Objects& objects) const {
    // std::ranges::min must not be given an empty range.
    if (objects.empty()) return nullptr;
    return std::ranges::min(objects, {}, [this](const Ref<Object>& object) { return distanceTo(*object); });
}

Gauge Senses::health() const {
    const Player_Health& health = *body().get<Player_Health>();
    return {health.playerHealth, static_cast<float>(health.maxHealth)};
}

Gauge Senses::mind() const {
    const Player_Mind& mind = *body().get<Player_Mind>();
    return {mind.playerMind, static_cast<float>(mind.maxMind)};
}

Ref<Object> Senses::offered() const {
    return body().get<Player_DetectItem>()->itemAvailableForPickup;
}

// --- The pack ---

Objects Senses::carried() const {
    return game_.world().findTagged(tags::PlayerInventory)->children();
}

Objects Senses::carried(ItemKind kind) const {
    Objects items = carried();
    std::erase_if(items, [kind](const Ref<Object>& item) { return ItemKindOf(*item) != kind; });
    return items;
}

int Senses::resource(std::string_view name) const {
    return body().get<Player_ResourceBox>()->Carried(name);
}

float Senses::damageLeft(ItemKind kind) const {
    float total = 0.0f;
    for (const Ref<Object>& weapon : carried(kind)) total += damageLeftIn(*weapon);
    return total;
}

std::string placeOf(Vec3 point) {
    // Keeps one decimal: 1.26 becomes 12.6, then 13, then 1.3.
    const Vec3 rounded = round(point * 10.0f) / 10.0f;
    return concat("(", rounded.x, ", ", rounded.y, ", ", rounded.z, ")");
}

// --- Items ---

int weightOf(const Object& item) {
    return item.get<Item_Info>()->GetItemWeight();
}

float damageOf(const Object& weapon) {
    const Ref<Gun_Master> gun = weapon.get<Gun_Master>();
    const auto damage = static_cast<float>(weapon.get<Item_Info>()->GetItemDamage());
    // The item's damage is that of one pellet for a burst gun, so 12 counts as 120 a shot.
    return gun && gun->isBurstShoot ? damage * kPelletsInAShell : damage;
}

float damageLeftIn(const Object& weapon) {
    const Item_Info& info = *weapon.get<Item_Info>();
    // A gun lasts for its ammunition, anything else for its durability divided by the wear of one
    // use: 50 at 5 a use and 20 damage makes 10 blows and 200 in all.
    const float uses = weapon.get<Gun_Master>() ? static_cast<float>(info.GetItemAmmo())
                                                : info.GetItemDurability() / info.GetDeductDurability();
    return uses * damageOf(weapon);
}

}  // namespace autoplay
