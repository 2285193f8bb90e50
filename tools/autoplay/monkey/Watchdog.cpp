/*
 * Checks the state of the running game every seventh frame and throws a Fault for what must not
 * be. Some findings are faults at once, such as an object twice in its pool; others are normal for
 * a while and go through suspect, which throws only when they last. For that, check swaps two maps
 * at the start of each look, so a suspicion that one look does not renew is forgotten. The reach
 * checks build on partsInReach and leadsTo, which ask the navigation for paths.
 */
#include "autoplay/monkey/Watchdog.h"

#include <algorithm>
#include <set>

#include "autoplay/monkey/Fault.h"
#include "engine/navigation/Navigation.h"
#include "game/enemies/NPC_Master.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/floors/Hall_Door.h"
#include "game/floors/RollUpDoor.h"
#include "game/floors/StageTriggers.h"
#include "game/items/Item_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/inventory/CarriedKinds.h"

using namespace engine;
using namespace Tolvane;
using Kestrune::StateManager;

namespace autoplay {
namespace {

constexpr int kFramesPerLook = 7;  ///< shares no factor with the game's own periods
constexpr int kLooksPerSearch = 20;

// Seconds.
constexpr float kHandOver = 1.0f;  ///< lists and counts follow a change some frames later
constexpr float kLongestAction = 30.0f;
constexpr float kLongestOutOfReach = 60.0f;

// Metres.
constexpr float kUnderTheFloor = -0.5f;
constexpr float kStrikingDistance = 1.5f;
constexpr float kDoorstep = 1.0f;
constexpr float kLanding = 0.3f;  ///< how near to the floor the far side of a crossing must be

/// Those that no finger can keep going.
constexpr std::pair<std::string_view, bool StateManager::*> kActions[] = {
    {"dodge", &StateManager::isDodge},           {"vault", &StateManager::vaulting},
    {"door", &StateManager::isOpenDoor},         {"finisher", &StateManager::finished},
    {"flinch", &StateManager::hitUpper},         {"stagger", &StateManager::hitBody},
    {"breakage", &StateManager::isBrokenWeapon}, {"rest", &StateManager::isRest}};

// The comparison is negated on purpose: it is false for a height that is not a number, so such an
// object is reported too.
bool isUnderTheFloor(const Object& object) {
    return !(object.position().y > kUnderTheFloor);  // or nowhere at all
}

}  // namespace

void Watchdog::check() {
    // Comes before the early return, so a logged error is noticed in every frame and off the
    // floors as well.
    if (!logged_.errors.empty()) throw Fault("an error was logged: " + logged_.errors.front());
    if (!senses_.isOnFloor() || game_.world().time().frame % kFramesPerLook != 0) return;

    earlierSuspicions_ = std::exchange(suspicions_, {});
    // The old reference is empty on the first look and after the earlier hall was destroyed with
    // its scene. Times noted there must not count against the new scene, where the same complaint
    // may arise.
    if (!std::exchange(hall_, senses_.hall())) earlierSuspicions_.clear();
    checkPlayer();
    checkActions();
    for (const Ref<ObjectPool>& pool : senses_.master().object().getAllInChildren<ObjectPool>())
        checkPool(*pool);
    checkInventory();
    checkBattle();
}

// The text is the key, so it must stay the same from look to look: a position in it would start a
// new count each time. With a limit of 1 second, a complaint first noted at 10.0 and renewed by
// each look is thrown by the first look after 11.0.
void Watchdog::suspect(const std::string& complaint, float limitSeconds) {
    const float now = game_.world().time().now;
    const float since = earlierSuspicions_.try_emplace(complaint, now).first->second;
    if (now - since > limitSeconds) throw Fault(complaint);
    suspicions_[complaint] = since;
}

// --- The player ---

void Watchdog::checkPlayer() {
    if (isUnderTheFloor(senses_.body()))
        throw Fault(concat("the player is under the floor at ", placeOf(senses_.position())));

    // A search of the whole floor is dear, and only a long captivity counts.
    const Time& time = game_.world().time();
    if (time.frame % (kFramesPerLook * kLooksPerSearch) == 0) {
        const Vec3 lobby = senses_.hall().elevatorTransPlayer->position();
        const auto reaches = [&](Vec3 place) { return leadsTo(place, lobby, kDoorstep, Doors::Open); };
        // The player is shut in only if neither his own place nor any part he can cross over to
        // leads to the elevator.
        isShutIn_ = !reaches(senses_.position()) && std::ranges::none_of(partsInReach(Doors::Open), reaches);
    }
    // The search runs only every 140 frames, but its result is noted at each look in between.
    // Otherwise the suspicion would lapse at the next look and never reach its limit.
    if (isShutIn_) suspect("the player is shut in", kLongestOutOfReach);
}

void Watchdog::checkActions() {
    for (const auto& [name, flag] : kActions) {
        if (senses_.states().*flag) suspect(concat("the ", name, " never ends"), kLongestAction);
    }
    if (senses_.master().isExiting) suspect("the walk on the stairs never ends", kLongestAction);
}

// --- One place for each object ---

void Watchdog::checkPool(const ObjectPool& pool) const {
    // Shared by all kinds of the pool, so an object listed under two kinds is found as well.
    std::set<const Object*> seen;
    for (const ObjectPool::Kind& kind : pool.kinds) {
        for (const Ref<Object>& idle : kind.idle) {
            if (!idle) throw Fault(concat("a ", kind.source.name(), " is in its pool and destroyed"));
            if (!seen.insert(idle.get()).second) throw Fault(concat(idle->name(), " is in its pool twice"));
            // An idle object must be inactive and hang under the pool's own parent. There is no
            // grace period here, unlike for the inventory.
            if (idle->parent() != pool.poolingGoTrans || idle->isActive())
                throw Fault(concat(idle->path(), " is in its pool and in play"));
        }
    }
}

void Watchdog::checkInventory() {
    const Ref<Object> inventory = game_.world().findTagged(tags::PlayerInventory);
    const auto expectCarried = [&](const Ref<Object>& item, std::string_view place) {
        // The lists and the hands may refer only to children of the inventory object. An item that
        // was just dropped or used up may break this for up to a second.
        if (!item || item->parent() != inventory)
            suspect(concat(item ? item->path() : "a destroyed item", " is also ", place), kHandOver);
    };
    for (const Ref<CarriedKind>& kind : senses_.body().getAll<CarriedKind>()) {
        for (const Ref<Object>& item : kind->listInventory) expectCarried(item, "in the inventory's list");
    }

    const Ref<Object> held = senses_.player().currentHandItem;
    if (held) expectCarried(held, "in the hands");
    // A flashlight is not counted, so having one out beside a weapon is in order.
    const auto isHeld = [](const Ref<Object>& item) {
        return item->isActive() && item->get<Item_Master>()->isWeaponUpdate &&
               !item->hasTag(tags::FlashLight);
    };
    if (std::ranges::count_if(inventory->children(), isHeld) > 1)
        suspect("two items are in the hands", kHandOver);
}

// --- A battle can be won ---

void Watchdog::checkBattle() {
    int living = 0;
    for (const Object* root : game_.world().roots()) {
        const Ref<NPC_Master> zombie = root->get<NPC_Master>();
        if (!zombie || zombie->isNpcDead) continue;
        ++living;
        // Measured at the pelvis, not at the root object.
        if (isUnderTheFloor(*zombie->get<NPC_StatePattern>()->pelvis))
            suspect(concat(root->name(), " is under the floor"), kLongestAction);
        if (!zombie->isSpawn || zombie->isStrucking) {
            suspect(concat(root->name(), " no. ", root->ticket().slot, " cannot be hurt"),
                    kLongestOutOfReach);
        }
    }
    if (!senses_.master().isBattle) return;
    // If the hall counts three enemies and only two live, the battle cannot end by killing them.
    // More living zombies than the hall counts are accepted.
    if (living == 0 || living < senses_.hall()._enemyQuantity)
        suspect("the battle waits for a zombie that does not exist", kHandOver);
    checkZombiesAreInReach();
}

void Watchdog::checkZombiesAreInReach() {
    // No door is used in a battle.
    Objects zombies = senses_.zombies();
    const auto dropThoseReachedFrom = [&](Vec3 place) {
        std::erase_if(zombies, [&](const Ref<Object>& zombie) {
            return leadsTo(place, zombie->position(), kStrikingDistance, Doors::AsTheyAre);
        });
    };
    // Tries the player's own place first, since the search for further parts is needed only for
    // zombies that this does not reach.
    dropThoseReachedFrom(senses_.position());
    if (zombies.empty()) return;
    for (const Vec3 place : partsInReach(Doors::AsTheyAre)) dropThoseReachedFrom(place);
    for (const Ref<Object>& zombie : zombies) {
        suspect(concat(zombie->name(), " no. ", zombie->ticket().slot, " is out of the player's reach"),
                kLongestOutOfReach);
    }
}

std::vector<Vec3> Watchdog::partsInReach(Doors doors) const {
    // Each has a side in front and one behind, and the player gets from one to the other.
    Objects crossings;
    for (const Ref<Object>& door : senses_.hall().object().find("Doors")->children()) {
        // A hinged door counts as a crossing only if it is automatic. The other hinged doors are
        // left to the path search, which treats them as the doors argument says.
        const Ref<Hall_Door> hinged = door->get<Hall_Door>();
        if (hinged ? hinged->isAutomatic : static_cast<bool>(door->get<Door_Master>()))
            crossings.push_back(door);
    }
    for (const Ref<Stage_CheckVaulting>& spot : game_.world().findAll<Stage_CheckVaulting>())
        if (spot->object().isActive()) crossings.emplace_back(spot->object());

    std::vector<Vec3> parts{senses_.position()};
    // The list grows while it is walked, hence the index: push_back may move the elements. Each
    // part found is searched from in turn, and a crossing is removed once it is used, so the loop
    // ends with at most one part more than there are crossings.
    for (std::size_t next = 0; next < parts.size(); ++next) {
        std::erase_if(crossings, [&](const Ref<Object>& crossing) {
            const Vec3 middle = flat(crossing->position());
            // For a door at x = 4 that faces along x, the sides are at 5 and 3. A player at 0
            // cannot get to 5 but gets to 3, so the landing is sought at 5.
            for (const Vec3 side : {crossing->forward() * kDoorstep, -crossing->forward() * kDoorstep}) {
                if (!leadsTo(parts[next], middle + side, kDoorstep, doors)) continue;
                // A barricade may stand against a wall, with no floor behind it. Loose bodies are pushed.
                const auto landing = game_.world().system<Navigation>().samplePosition(
                    middle - side, kLanding, doors, Loose::PushedAside);
                if (!landing) continue;
                parts.push_back(*landing);
                return true;
            }
            return false;
        });
    }
    return parts;
}

// The player shoves loose bodies aside.
bool Watchdog::leadsTo(Vec3 from, Vec3 to, float within, Doors doors) const {
    const auto path = game_.world().system<Navigation>().findPath(from, to, doors, Loose::PushedAside);
    // A path may end short of its target, so its last corner decides, with heights ignored. An end
    // 1.2 metres away is within striking distance but not within a doorstep.
    return path && length(flat(path->corners.back() - to)) < within;
}

}  // namespace autoplay
