#pragma once

#include "autoplay/Chores.h"
#include "autoplay/Legs.h"
#include "engine/math/Random.h"
#include "playtest/Pilot.h"

namespace autoplay {

/// Fights whatever zombies are on the floor: with a blade while they are slow, else with a gun.
class Fighter {
public:
    /// The aim wanders by up to `aimError` degrees.
    Fighter(playtest::Playtest& game, const Senses& senses, Hands& hands, const Legs& legs, Chores& chores,
            float aimError)
        : game_(game),
          senses_(senses),
          hands_(hands),
          legs_(legs),
          chores_(chores),
          pilot_(game),
          aimError_(aimError) {}

    /// Until no zombie is left or a panel opens.
    void fight();

private:
    void think();
    void chooseTarget();
    void watchProgress();
    engine::Ref<engine::Object> chooseWeapon() const;
    bool isWorthBullets() const;
    bool canSee(const engine::Object& zombie) const;

    void act();
    void breakFree();
    void shoot(engine::Object& gun);
    void strike(engine::Object& control);
    void approach();
    void keepDistance();

    playtest::Playtest& game_;
    const Senses& senses_;
    Hands& hands_;
    const Legs& legs_;
    Chores& chores_;
    playtest::Pilot pilot_;
    float aimError_;
    engine::Random random_;  ///< its own, so that the game's numbers stay the game's

    engine::Ref<engine::Object> target_;
    bool seesTarget_ = false;
    int enemyHealth_ = 0;  ///< of all zombies, at the last thought
    int stalledThoughts_ = 0;
    engine::Vec3 wobble_;  ///< the aim's present error, in metres at a metre's distance
    Legs::Route route_;    ///< to the target
};

}  // namespace autoplay
