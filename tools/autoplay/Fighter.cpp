/*
 * Runs a battle frame by frame: every few frames it thinks, and in between it acts on what it
 * decided. A thought picks the target, a route to it, an aiming error and a weapon, and leaves the
 * first three in fields that act() reads until the next thought. Acting then shoots or strikes
 * according to what is in the hand. Only routes are asked of legs_; the walking is done here with
 * pilot_, because the journeys of Legs break off in battle.
 */
#include "autoplay/Fighter.h"

#include "engine/navigation/Navigation.h"
#include "game/enemies/NPC_Health.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/items/Item_Info.h"
#include "game/items/guns/Gun_Master.h"

using namespace engine;
using namespace Tolvane;

namespace autoplay {
namespace {

constexpr int kFramesPerThought = 8;  ///< about a person's reaction time
constexpr int kPatience = 20;         ///< thoughts
constexpr int kThoughtsOfACharge = 5;
constexpr int kFramesPerEscapeTap = 3;
constexpr float kLongestBattle = 300.0f;  ///< seconds
constexpr float kHealBelow = 0.4f;        ///< of the maximum
constexpr float kFogMargin = 1.0f;

// Metres.
constexpr float kEyeHeight = 1.6f;
constexpr float kShoulderOffset = 0.52f;
constexpr float kGunRange = 10.0f;
constexpr float kScatterRange = 5.0f;
constexpr float kBlowRange = 1.6f;
constexpr float kComfort = 3.5f;      ///< a gunman backs away from anything nearer
constexpr float kTargetBonus = 1.5f;  ///< by which another zombie must be nearer to take over
constexpr float kOutOfSight = 8.0f;   ///< what a zombie behind something counts as farther
constexpr float kRetreatStep = 1.5f;
constexpr float kOffMesh = 0.2f;

// Degrees.
constexpr float kRaiseWithin = 8.0f;
constexpr float kLowerBeyond = 25.0f;
// Tried in this order, so straight back comes first and sideways last.
constexpr std::array kRetreatTurns{0.0f, 45.0f, -45.0f, 90.0f, -90.0f};

constexpr float kAimingHaste = 2.0f;  ///< the view turns half as fast while aiming

// A point 70% of the way from the pelvis to the head.
Vec3 chestOf(const Object& zombie) {
    const NPC_StatePattern& brain = *zombie.get<NPC_StatePattern>();
    return glm::mix(brain.pelvis->position(), brain.headTrans->position(), 0.7f);
}

// The fire rate is taken as the seconds between shots: 30 damage every 0.5 seconds makes 60.
float damagePerSecond(const Ref<Object>& gun) {
    return damageOf(*gun) / gun->get<Item_Info>()->GetItemFireRate();
}

}  // namespace

void Fighter::fight() {
    for (int frame = 0; !senses_.zombies().empty() && !senses_.master().isMoveStop; ++frame) {
        if (frame > framesIn(kLongestBattle)) {
            throw std::runtime_error(concat("the battle does not end: the player is at ",
                                            placeOf(senses_.position()), " and ", target_->name(), " at ",
                                            placeOf(target_->position())));
        }
        if (senses_.states().strangledLoop) {
            breakFree();
        } else if (frame % kFramesPerThought == 0 || !target_) {
            // A lost target brings the next thought forward, so that act() need not wait for the
            // eighth frame.
            think();
        }
        // Both are tested again, since a thought may have dropped the target for a chore, and the
        // game may have moved on meanwhile.
        if (target_ && !senses_.master().isMoveStop) act();
        game_.frames(1);
    }
    // No control stays pressed for whoever moves the player next.
    hands_.letGo();
}

// --- Deciding ---

void Fighter::think() {
    chooseTarget();
    // Has to follow chooseTarget(), whose seesTarget_ it may overrule.
    watchProgress();
    const bool hasRoom = senses_.distanceTo(*senses_.nearest(senses_.zombies())) > kComfort;
    // The first chore that is due ends the chain, so a thought does one at most. Healing also
    // needs the nearest zombie to be beyond kComfort.
    if (chores_.clearFogIfDue(kFogMargin) || chores_.calmIfDue() ||
        (hasRoom && chores_.healIfDue(kHealBelow))) {
        // Without a target this frame passes without acting, and the next one thinks afresh.
        target_ = nullptr;
        return;
    }
    // Kept until the next thought, so that the aim is off steadily instead of trembling each
    // frame. An error of 2 degrees gives up to 0.035, which shoot() multiplies by the distance:
    // 0.35 metres at 10 metres.
    wobble_ = random_.insideUnitSphere() * std::tan(aimError_ * kDegToRad);
    route_ = legs_.routeTowards(target_->position());
    if (senses_.states().canAction) chores_.wield(chooseWeapon());
}

void Fighter::chooseTarget() {
    // The score is in metres. A hidden zombie at 3 counts as 11 and loses to a visible one at 10;
    // the present target at 6 counts as 4.5, which keeps the choice from flitting between two that
    // are about as near. There must be at least one zombie, which the loop in fight() sees to.
    target_ = std::ranges::min(senses_.zombies(), {}, [this](const Ref<Object>& zombie) {
        return senses_.distanceTo(*zombie) + (canSee(*zombie) ? 0.0f : kOutOfSight) -
               (zombie == target_ ? kTargetBonus : 0.0f);
    });
    seesTarget_ = canSee(*target_);
}

// From the eyes, and from where the shoulder that shots leave from will be once the player faces it.
bool Fighter::canSee(const Object& zombie) const {
    const Vec3 eyes = senses_.position() + kUp * kEyeHeight;
    const Vec3 chest = chestOf(zombie);
    const Vec3 right = lookRotation(flat(chest - eyes)) * kRight;
    return senses_.isClear(eyes, chest) && senses_.isClear(eyes + right * kShoulderOffset, chest);
}

// A stand-off, with something in the line of fire that canSee() misses, is broken by walking on.
void Fighter::watchProgress() {
    int health = 0;
    for (const Ref<Object>& zombie : senses_.zombies()) health += zombie->get<NPC_Health>()->npcHealth;
    // Any change of the sum is progress, even the rise when another zombie joins.
    const bool isStalled = std::exchange(enemyHealth_, health) == health;
    // The count reaches 20 after 20 thoughts without change, stays at 20 to 24 for the five
    // thoughts of the charge, and then wraps to 0 for another try at shooting.
    stalledThoughts_ = isStalled ? (stalledThoughts_ + 1) % (kPatience + kThoughtsOfACharge) : 0;
    // To shoot() and strike() the target is now out of sight, which makes them walk towards it.
    if (stalledThoughts_ >= kPatience) seesTarget_ = false;
}

Ref<Object> Fighter::chooseWeapon() const {
    const Objects guns = senses_.carried(ItemKind::Gun);
    const Objects blades = senses_.carried(ItemKind::Melee);
    // With both kinds at hand, the gun comes out only when isWorthBullets() says so; without a
    // blade it is used regardless.
    if (!guns.empty() && (blades.empty() || isWorthBullets()))
        return std::ranges::max(guns, {}, damagePerSecond);
    if (blades.empty()) return nullptr;
    return std::ranges::max(blades, {}, [](const Ref<Object>& blade) { return damageOf(*blade); });
}

bool Fighter::isWorthBullets() const {
    constexpr float kSafeHealth = 0.6f;
    // Low health is reason enough; otherwise a single zombie with one of these three traits
    // decides for the whole group.
    return senses_.health().share() < kSafeHealth ||
           std::ranges::any_of(
               senses_.zombies(),
               [](const Ref<Object>& zombie) {
                   const NPC_StatePattern& brain = *zombie->get<NPC_StatePattern>();
                   return brain.npcMaster->isDusted || brain.hasSelfBomb || brain.hasGrenadeAttack;
               });
}

// --- Acting ---

void Fighter::act() {
    const Ref<Object> held = senses_.player().currentHandItem;
    if (!held) {
        Object& fist = hands_.element("CanvasVirtualJoystick/PanelPlayerFist");
        if (fist.isActive()) strike(fist);
    } else if (ItemKindOf(*held) == ItemKind::Gun) {
        shoot(*held);
    } else if (ItemKindOf(*held) == ItemKind::Melee) {
        strike(*held->find("CanvasItemInfo/PanelVirtualMeleeAttack"));
    }
}

// Gives one tap for each turn of fight(), which looks again whether the hold has ended before the
// next.
void Fighter::breakFree() {
    hands_.letGo();
    Object& button = hands_.element("CanvasVirtualJoystick/PanelStrangledEscape");
    if (button.isActive()) game_.fingers().tap(button);
    game_.frames(kFramesPerEscapeTap);
}

// A raised gun fires by itself, which leaves the left thumb on the stick.
void Fighter::shoot(Object& gun) {
    const Ref<Object> sights = gun.find("CanvasItemInfo/PanelVirtualAim");
    const float away = senses_.distanceTo(*target_);
    const bool isRaised = game_.fingers().isPressing(*sights);
    // A raised gun gets an extra metre, so that a target at the edge of the range does not make it
    // go up and down. A scatter gun goes up within 5 metres and stays up to 6.
    const float range =
        (gun.get<Gun_Master>()->isBurstShoot ? kScatterRange : kGunRange) + (isRaised ? 1.0f : 0.0f);
    // A raised gun is lowered first; walking begins on a later frame, once it is down.
    if (!seesTarget_ || away > range) return isRaised ? hands_.letGo() : approach();

    const Vec3 mark = chestOf(*target_) + wobble_ * away;
    keepDistance();
    const float off = pilot_.turnTowards(mark, isRaised ? kAimingHaste : 1.0f);
    if (!isRaised) {
        if (off > kRaiseWithin) return;
        // The view follows the first finger on its half, so that one has to be gone before this one lands.
        game_.fingers().leaveView();
        game_.frames(1);
        if (sights && sights->isActive()) hands_.hold(*sights);
    } else if (off > kLowerBeyond || game_.fingers().isOutOfRoom()) {
        hands_.letGo();
    }
}

void Fighter::strike(Object& control) {
    const bool isInReach = seesTarget_ && senses_.distanceTo(*target_) < kBlowRange;
    if (isInReach) {
        pilot_.steer(kZero);
        pilot_.turnTowards(chestOf(*target_));
    } else if (!game_.fingers().isPressing(control)) {
        // While the finger is still on the control, this frame only lifts it, at the end of the
        // method, and walking follows.
        approach();
    }
    hands_.hold(control, isInReach && control.isActive());
}

void Fighter::approach() {
    const Vec3 straight = target_->position() - senses_.position();
    // A route that is used up, or was empty, leaves the straight line.
    if (!pilot_.follow(route_)) pilot_.steer(straight);
}

void Fighter::keepDistance() {
    const Ref<Object> threat = senses_.nearest(senses_.zombies());
    if (threat && senses_.distanceTo(*threat) < kComfort) {
        const Vec3 back = normalized(flat(senses_.position() - threat->position()));
        for (const float turn : kRetreatTurns) {
            const Vec3 way = euler(0.0f, turn, 0.0f) * back;
            const Vec3 place = senses_.position() + way * kRetreatStep;
            // The first direction with walkable ground 1.5 metres away is taken. If all five fail,
            // as in a corner, the player stands still.
            if (game_.world().system<Navigation>().samplePosition(place, kOffMesh)) return pilot_.steer(way);
        }
    }
    pilot_.steer(kZero);
}

}  // namespace autoplay
