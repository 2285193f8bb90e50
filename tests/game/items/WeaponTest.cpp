/*
 * Tests what guns, melee weapons, throwables and blasts do to zombies, to the player and to the
 * screen. A typical test takes an item from the pool, stands a target at a suitable distance,
 * works the item's controls and then reads damage, sounds, effects or pool queues. Order matters
 * with sounds(): it returns the clips started since its last call, so several tests call it once
 * just before the action to empty the record. The second fixture goes through mouse and keys
 * instead of the on-screen panels.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/enemies/NPC_Health.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/floors/Hall_Master.h"
#include "game/items/RangeTest.h"
#include "game/items/guns/Gun_DynamicCrosshair.h"
#include "game/items/throwing/Throwing_Master.h"

namespace test {
namespace {

using namespace engine;
using namespace Tolvane;
using testing::Contains;

class Weapons : public RangeTest {
protected:
    void aimAtChest() { play("aim '@Enemy/Bip001 Spine2'"); }

    // Derives the expected hit effect from the weapon's name: SwordFire gives HitFire, SwordFreeze
    // gives HitFreeze and Rpg gives ExplosionSmall. Other names get the plain effect that the
    // caller passes, since guns and melee weapons differ there.
    static std::string effectOf(std::string_view weapon, std::string_view plain) {
        if (weapon == "Flamer" || weapon.ends_with("Fire")) return "HitFire";
        if (weapon.ends_with("Freeze")) return "HitFreeze";
        return std::string(weapon == "Rpg" || weapon == "Thumper" ? "ExplosionSmall" : plain);
    }
    // Both flags are compared with the effect, so a plain hit must leave the zombie neither
    // burning nor frozen, and a fire hit must not freeze it as well.
    void expectElementOf(std::string_view effect, ObjectRef zombie) {
        EXPECT_TRUE(isShowing(effect));
        frames(2);
        EXPECT_EQ(zombie->get<NPC_Master>()->isBurning, effect == "HitFire");
        EXPECT_EQ(zombie->get<NPC_Master>()->isFreezed, effect == "HitFreeze");
    }
};

TEST_F(Weapons, EachGunHurtsWithItsOwnSoundAndEffectEvenWithItsLastRound) {
    // The names come from the table, so a new row is tested without a change here. Its gun must
    // then have a shot clip called after it, such as PistolShot for Pistol.
    for (const std::string& name : namesIn("guns")) {
        SCOPED_TRACE(name);
        const ObjectRef zombie = standTarget(6.0f);
        const ObjectRef gun = take(name);
        // The round is set while the gun still lies on the floor, so it comes into the hands with
        // its last one. Reading the value back proves that the write took hold.
        play("set @Gun Item_Info.infoTypes.infoAmmo 1\nget @Gun Item_Info.infoTypes.infoAmmo\nexpect 1");
        gun->get<Item_Master>()->CallEventPickupAction(object("@PlayerInventory"));
        frames(4);
        raise(gun);
        aimAtChest();
        // Empties the record, so that the count below covers this shot alone.
        sounds();
        fireOnce(gun);
        EXPECT_TRUE(waitUntil([&] { return damageTo(zombie) > 0; }, 1.0f));
        // A gun whose name starts with Shotgun must start its shot clip ten times for one shot.
        const int rays = name.starts_with("Shotgun") ? 10 : 1;
        EXPECT_EQ(std::ranges::count(sounds(), name + "Shot"), rays);
        const std::string effect = effectOf(name, "HitGun");
        // A blast weakens with distance, so a gun that causes one need only have hurt the zombie.
        // The others must do at least their full damage.
        if (effect != "ExplosionSmall") EXPECT_GE(damageTo(zombie), gun->get<Item_Info>()->GetItemDamage());
        expectElementOf(effect, zombie);
        lower(gun);
        removeTarget(zombie);
        // isShowing goes by name and cannot tell whose effect it sees. The pause gives this gun's
        // effect time to go before the next gun is checked for the same one.
        wait(2.5f);
    }
}

TEST_F(Weapons, AZombieThatIsProofAgainstASwordsElementIsStruckOnlyOnce) {
    for (const char* name : {"SwordFire", "SwordFreeze"}) {
        const ObjectRef sword = carry(name);
        play("place @Player 0 0 0");
        const ObjectRef zombie = standTarget(1.3f);
        // Neither element can take hold now, so the blow itself is all that may wear the sword.
        zombie->get<NPC_Master>()->isCanBurn = zombie->get<NPC_Master>()->isCanFreeze = false;
        swingOnce(sword);
        wait(2.0f);
        const Item_Info& stats = *sword->get<Item_Info>();
        // With a deduction of 2, one strike leaves 98 of 100, while a second strike would leave 96
        // and fail.
        EXPECT_FLOAT_EQ(stats.GetItemDurability(), 100.0f - stats.GetDeductDurability()) << name;
        removeTarget(zombie);
        discard(sword);
    }
}

TEST_F(Weapons, EachMeleeWeaponLandsBothSwingsWithItsOwnSoundAndEffect) {
    for (const std::string& name : namesIn("meleeWeapons")) {
        const ObjectRef weapon = carry(name);
        const Item_Info& stats = *weapon->get<Item_Info>();
        for (const bool second : {false, true}) {
            SCOPED_TRACE(name + (second ? ", second swing" : ", first swing"));
            play("place @Player 0 0 0");
            const ObjectRef zombie = standTarget(1.3f);
            const float durability = stats.GetItemDurability();
            // Selects which of the two swings the next press starts, so it has to be set before
            // swingOnce.
            states().NextAttack = second;
            sounds();
            swingOnce(weapon);
            EXPECT_TRUE(waitUntil([&] { return damageTo(zombie) > 0; }, 1.5f));
            EXPECT_GE(damageTo(zombie), stats.GetItemDamage());
            // Other clips may sound in the meantime, so the two expected ones need only be among
            // those recorded.
            EXPECT_THAT(sounds(), testing::IsSupersetOf({name + "Swing", name + "Strike"}));
            expectElementOf(effectOf(name, "HitMelee"), zombie);
            wait(1.5f);
            // Setting a zombie alight or freezing it is no blow, so one of those may follow.
            const float strikes = (durability - stats.GetItemDurability()) / stats.GetDeductDurability();
            EXPECT_GT(strikes, 0.99f);
            EXPECT_LT(strikes, effectOf(name, "").empty() ? 1.01f : 2.01f);
            // Checked after the swing has had time to end. An offset left over from the strike
            // would show here as a position other than zero.
            EXPECT_EQ(weapon->localPosition(), kZero);
            removeTarget(zombie);
        }
        discard(weapon);
    }
}

TEST_F(Weapons, ABlowThatWouldKillIsAFinishingMove) {
    for (const char* name :
         {"CommandoKnife", "Hammer", "Crowbar", "GolfClub", "Catana", "Axe", "SledgePainted"}) {
        SCOPED_TRACE(name);
        play("place @Player 0 0 0");
        const ObjectRef weapon = carry(name);
        const ObjectRef zombie = standTarget(1.3f);
        // Health equal to the weapon's damage makes the next blow a deadly one: at 40 damage, the
        // zombie has 40 left.
        zombie->get<NPC_Health>()->npcHealth = weapon->get<Item_Info>()->GetItemDamage();
        swingOnce(weapon);
        // Read as the swing begins and before the zombie has to be dead, so the finishing move
        // must be chosen ahead of the blow.
        EXPECT_TRUE(player().isFinishing);
        EXPECT_TRUE(waitUntil([&] { return zombie->get<NPC_Master>()->isNpcDead; }, 2.0f));
        wait(2.0f);
        EXPECT_FALSE(player().isFinishing);
        discard(weapon);
        removeTarget(zombie);
    }
}

TEST_F(Weapons, AShotDrawsZombiesUnlessItIsSilenced) {
    // The zombie stands ten metres behind the player with no sight range, so it is neither hit nor
    // able to see, and a point of interest must come from the noise.
    const ObjectRef zombie = standTarget(-10.0f);
    // The silenced gun goes first, because a point left by the loud shot could still be set and be
    // taken for one that the silenced gun caused.
    for (const bool silenced : {true, false}) {
        const ObjectRef gun = carry(silenced ? "PistolSilencer" : "Pistol");
        raise(gun);
        fireOnce(gun);
        const Vec3 heardAt = zombie->get<NPC_StatePattern>()->locationOfInterest;
        EXPECT_EQ(heardAt != kZero && distance(heardAt, gun->position()) < 1.0f, !silenced);
        lower(gun);
        discard(gun);
    }
}

TEST_F(Weapons, TheFlashlightCountsOnAZombieInItsBeamButNotThroughAWall) {
    carry("FlashLight");
    for (const bool behindWall : {false, true}) {
        // The target stands five metres further along z, so it is at 5 in the first round and at
        // 16 in the second, where a wall is expected in between.
        play("place @Player 0 0 ", behindWall ? 11 : 0);
        const ObjectRef zombie = standTarget(5.0f);
        aimAtChest();
        // The first tap turns the light on and the second turns it off, which leaves 0.6 seconds
        // for the ticks to add up.
        play("tap ButtonFlashLight\nwait 0.6\ntap ButtonFlashLight");
        // The very first tick does not look for obstacles yet.
        EXPECT_EQ(zombie->get<NPC_Master>()->timeToFlashed > 1, !behindWall);
        removeTarget(zombie);
    }
}

TEST_F(Weapons, EachThrowableDoesItsWork) {
    // Pairs a throwable with the effect that shows where it lands and with a check of what it did
    // to the zombie.
    struct Case {
        std::string name;
        std::string_view effect;
        std::function<bool(ObjectRef)> worked;
    };
    const Case cases[] = {
        {"Grenade", "ExplosionSmall", [](ObjectRef zombie) { return damageTo(zombie) > 100; }},
        {"Bottle", "HitDefault", [](ObjectRef zombie) { return zombie->get<NPC_Master>()->isDizzy; }},
        {"FireBomb", "FireBurnZone", [](ObjectRef zombie) { return zombie->get<NPC_Master>()->isBurning; }},
    };
    for (const Case& thrown : cases) {
        SCOPED_TRACE(thrown.name);
        const ObjectRef zombie = standTarget(5.0f);
        const ObjectRef item = carry(thrown.name);
        raise(item);
        // The aim is taken before the zombie is moved 0.3 to the left. Aiming afterwards would
        // follow the zombie and undo the correction.
        play("aim '@Enemy/Bip001 Head'");
        // The throwing hand is to the left of the line of sight.
        zombie->setPosition(zombie->position() - kRight * 0.3f);
        // While the item is raised, the marker for its point of impact must be visible.
        EXPECT_TRUE(item->find("EffectInfo/ThrowingHitEffect")->isActive());
        throwRaised(item);
        EXPECT_TRUE(waitUntil([&] { return isShowing(thrown.effect); }));
        // The effect can appear before it has reached the zombie, so a few frames pass before the
        // result is read.
        frames(10);
        EXPECT_TRUE(thrown.worked(zombie));
        // The record is not emptied beforehand, as each case looks for a clip that bears its own
        // name.
        EXPECT_THAT(sounds(), Contains(thrown.name + "Blast"));
        removeTarget(zombie);
        wait(1.0f);
    }
}

TEST_F(Weapons, BurningGroundHurtsThePlayerEachSecondAndThenGoes) {
    const float health = playerHealth();
    const ObjectRef zone = ObjectPooling_Effect::instance->GetEffectAllQueue("FireBurnZone");
    // The zone starts 1.5 above the floor, so the height check below proves that it sinks to the
    // ground.
    zone->setPosition({0.5f, 1.5f, 0.0f});
    // Half a second past the third tick, so a small shift in timing still gives exactly three
    // points of damage.
    wait(3.5f);
    EXPECT_EQ(playerHealth(), health - 3.0f);
    EXPECT_LT(zone->position().y, 0.2f);
    wait(10.0f);
    // The reference itself must have become empty. A zone that was merely switched off would fail.
    EXPECT_FALSE(zone);
}

TEST_F(Weapons, BlastsFallOffAndTheZombiesBombsSpareZombies) {
    for (const auto& [name, range] : {std::pair{"BombDust", 3.0f}, {"BombSelf", 4.0f}, {"Grenade", 5.0f}}) {
        SCOPED_TRACE(name);
        play("place @Player 0 0 0");
        // Tops up the health that the previous blast took, so that the loss measured below is not
        // cut short.
        player().CallEventPlayerHealthIncrease(100.0f);
        const float health = playerHealth();
        const ObjectRef zombie = standTarget(range * 0.75f + 1.0f);
        const ObjectRef bomb = take(name);
        // At three quarters of the range a quarter of the damage should arrive. For the Grenade
        // with range 5, the bomb lies at 3.75 and the zombie at 4.75, and a damage of 40 would
        // cost the player 10.
        bomb->setPosition({0.0f, 0.1f, range * 0.75f});
        bomb->get<Throwing_Master>()->CallEventGrenadeExplode();
        ASSERT_TRUE(waitUntil([&] { return !bomb->isActive(); }));
        EXPECT_NEAR(health - playerHealth(),
                    0.25f * static_cast<float>(bomb->get<Item_Info>()->GetItemDamage()), 0.3f);
        EXPECT_EQ(damageTo(zombie) > 0, name == itemNames::Grenade);
        removeTarget(zombie);
        wait(2.0f);
    }
}

TEST_F(Weapons, RockArmourTakesAShotAlone) {
    const ObjectRef zombie = standTarget(4.0f);
    // Set on all hit boxes, so it does not matter which of them the shot meets.
    for (const auto& hitBox : zombie->getAllInChildren<NPC_TakeDamage>()) hitBox->isDusty = true;
    const ObjectRef gun = carry("Pistol");
    raise(gun);
    aimAtChest();
    fireOnce(gun);
    EXPECT_EQ(damageTo(zombie), 0);
    EXPECT_TRUE(isShowing("HitDefault"));
    EXPECT_FALSE(isShowing("HitGun"));
}

TEST_F(Weapons, AGunFiresAtItsRateOnceRaisedAndComesBackLoadedWhenSpent) {
    const ObjectRef gun = carry("Hmg");
    const Item_Info& stats = *gun->get<Item_Info>();
    const int full = stats.GetItemAmmo();
    // Lets the gun fire from aiming alone, so the trigger is not pressed anywhere in this test.
    states().autoShooting = true;
    press(gun, "PanelVirtualAim");
    wait(0.4f);
    // The gun is still being raised at 0.4 seconds and must not have fired yet. By 1.5 seconds
    // about ten rounds should be gone.
    EXPECT_EQ(stats.GetItemAmmo(), full);
    wait(1.1f);
    EXPECT_NEAR(full - stats.GetItemAmmo(), 10, 1);
    EXPECT_EQ(play("text Hmg/TextCurrentAmmo"), toText(stats.GetItemAmmo()));

    // The aim stays held, so the gun fires until it is empty and goes back to its pool by itself.
    // A count of 1 shows that it was put back once.
    ASSERT_TRUE(waitUntil([&] { return timesIdle(gun) == 1; }, 60.0f));
    lower(gun);
    // The pool must hand out the very same gun, or the checks below would say nothing about a
    // spent one being reloaded.
    ASSERT_EQ(take("Hmg"), gun);
    wait(1.0f);
    EXPECT_TRUE(gun->isActive());
    EXPECT_TRUE(gun->get<Gun_Master>()->isGunLoaded);
    EXPECT_EQ(stats.GetItemAmmo(), full);
}

TEST_F(Weapons, ShotsScatterWithMovementAndBlindness) {
    const ObjectRef gun = carry("Shotgun");
    // A reference to the live field, so each check reads the current value without fetching the
    // component again.
    const float& scatter = gun->get<Gun_DynamicCrosshair>()->playerSpeed;
    raise(gun);
    EXPECT_EQ(scatter, 0.0f);
    play("stick 0 1\nframes 5");
    EXPECT_FLOAT_EQ(scatter, 0.5f);
    // The stick is centred first, so movement adds nothing to the 0.1 expected from fog while
    // crouching.
    play("stick 0 0\nframes 5");
    Hall_Master::_instance->isFogFull = true;
    states().crouching = true;
    frames(2);
    EXPECT_FLOAT_EQ(scatter, 0.1f);
}

TEST_F(Weapons, AGunThatIsSwitchedOffOrDroppedClearsTheScreen) {
    const ObjectRef gun = carry("Sniper");
    // The gun is picked up once, before the loop, so the round that drops it has to come last.
    for (const bool dropped : {false, true}) {
        raise(gun);
        fireOnce(gun);
        ASSERT_EQ(play("shown Image_SniperScope"), true);
        ASSERT_EQ(play("shown PanelShootinghair"), true);
        if (dropped) {
            gun->get<Item_Master>()->CallEventObjectDrop();
            wait(0.3f);
        } else {
            // No frame runs between this and the checks, so the scope and the crosshair must
            // vanish within the call itself.
            gun->setActive(false);
        }
        EXPECT_EQ(play("shown Image_SniperScope"), false);
        EXPECT_EQ(play("shown PanelShootinghair"), false);
        gun->setActive(true);
        lower(gun);
    }
}

TEST_F(Weapons, TheFlameStopsWhileThePlayerCannotAct) {
    const ObjectRef gun = carry("Flamer");
    const AudioSource& roar = *gun->getInChildren<AudioSource>();
    raise(gun);
    // The trigger stays held to the end, so the flame and its sound must stop because of the
    // player's state and not because of a release.
    press(gun, "PanelVirtualShoot");
    frames(5);
    ASSERT_TRUE(roar.isPlaying());
    states().isBrokenWeapon = true;
    frames(3);
    EXPECT_FALSE(roar.isPlaying());
    EXPECT_FALSE(gun->find("ShootPosition/Flames")->isActive());
}

TEST_F(Weapons, AWeaponSwitchedOffInMidStrikeFreesThePlayerAndStaysInTheHand) {
    const ObjectRef weapon = carry("Industrial_Hammer");
    standTarget(1.3f);
    swingOnce(weapon);
    // Waits for the moment of impact, when the animation is held and the camera shakes. Both must
    // be undone inside the setActive call, as no frame runs before they are checked.
    ASSERT_TRUE(waitUntil([&] { return get<Animator>("@Player").held; }));
    ASSERT_TRUE(states().camShake);
    weapon->setActive(false);
    EXPECT_FALSE(get<Animator>("@Player").held);
    EXPECT_FALSE(states().camShake);

    // Switched on again to show that the broken-off strike neither leaves the weapon out of place
    // nor keeps the player from acting.
    weapon->setActive(true);
    wait(2.0f);
    EXPECT_EQ(weapon->localPosition(), kZero);
    EXPECT_TRUE(states().canAction);
}

TEST_F(Weapons, AnArrowReturnsWhateverBecomesOfItsHost) {
    const ObjectRef bow = carry("CrossBow");
    raise(bow);
    // The host is left alone for five seconds, switched off, or destroyed while the arrow still
    // sticks in it.
    const std::function<void(ObjectRef)> fates[] = {[&](ObjectRef) { wait(5.0f); },
                                                    [](ObjectRef host) { host->setActive(false); },
                                                    [](ObjectRef host) { host->destroy(); }};
    for (const auto& fate : fates) {
        const ObjectRef zombie = standTarget(4.0f);
        aimAtChest();
        fireOnce(bow);
        ASSERT_TRUE(waitUntil([&] { return damageTo(zombie) > 0; }, 1.0f));
        // Fetched while the arrow is out, because the checks after the host's fate need this same
        // object.
        const ObjectRef arrow = world().findNamed("ArrowNormal(Clone)");
        wait(0.5f);
        EXPECT_LT(distance(arrow->position(), object("@Enemy/Bip001 Spine2").position()), 0.6f);
        fate(zombie);
        frames(3);
        // A count of 0 would mean that the arrow was lost with its host, and 2 that two ways of
        // returning it both ran.
        EXPECT_EQ(timesIdle(*ObjectPooling_Bullet::instance, arrow), 1);
        EXPECT_FALSE(arrow->get<Collider>()->isTrigger);
        // A destroyed host leaves the reference empty, while one that was left alone or switched
        // off still has to be removed.
        if (zombie) removeTarget(zombie);
    }
}

class DesktopWeapons : public RangeTest {
protected:
    // Set in the constructor because SetUp launches the game, and the mode has to be chosen by
    // then.
    DesktopWeapons() { settings.inputMode = InputMode::Desktop; }

    // Three frames pass after each half of the click, so the game has time to notice the press and
    // the release separately.
    void click(std::string_view key) { play("key ", key, " down\nframes 3\nkey ", key, " up\nframes 3"); }
};

TEST_F(DesktopWeapons, MouseAndKeysWorkEachKind) {
    const ObjectRef gun = carry("Pistol");
    play("key Mouse2 down\nwait 0.5");
    click("Mouse1");
    EXPECT_EQ(gun->get<Item_Info>()->GetItemAmmo(), gun->get<Item_Info>()->infoTypes.maxAmmo - 1);
    play("key Mouse2 up");
    click("G");
    // A dropped gun no longer hangs from anything, so it has no parent.
    EXPECT_FALSE(gun->parent());

    const ObjectRef axe = carry("Axe");
    click("Mouse1");
    EXPECT_TRUE(states().actualAttack);
    wait(1.5f);
    click("H");
    wait(1.0f);
    EXPECT_GT(axe->position().z, 2.0f);

    // Either key must throw a bottle that is raised with the right mouse button.
    for (const char* key : {"Mouse1", "B"}) {
        const ObjectRef bottle = carry("Bottle");
        play("key Mouse2 down\nwait 0.5");
        click(key);
        EXPECT_FALSE(bottle->get<Item_Master>()->isOnPlayer) << key;
        play("key Mouse2 up\nwait 2");
    }
}

}  // namespace
}  // namespace test
