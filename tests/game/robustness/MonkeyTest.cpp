// The monkey's clean runs prove something only if each of its checks can fail.

#include "autoplay/monkey/Fault.h"
#include "autoplay/monkey/SaveCheck.h"
#include "autoplay/monkey/Watchdog.h"
#include "autoplay/monkey/WayOut.h"
#include "engine/physics/Rigidbody.h"
#include "game/CarryingTest.h"
#include "game/enemies/NPC_Master.h"

namespace {

using namespace Tolvane;
using engine::Object;
using testing::HasSubstr;

class MonkeyChecks : public test::CarryingTest {
protected:
    Kestrune::StateManager& states() { return get<Kestrune::StateManager>("@Player"); }

    /// What is found within some seconds of the sabotage, in a fresh game that was sound before it.
    /// `meanwhile` runs before each later frame.
    std::string watch(
        const std::function<void()>& sabotage, float seconds = 3.0f,
        const std::function<void()>& meanwhile = [] {}) {
        startFloor();
        autoplay::Watchdog watchdog(game());
        return faultOf([&] {
            for (int frame = -kSoundFrames; frame < autoplay::framesIn(seconds); ++frame) {
                if (frame == 0) sabotage();
                if (frame > 0) meanwhile();
                game().frames(1);
                watchdog.check();
            }
        });
    }

    std::string leave(const std::function<void()>& sabotage) {
        startFloor();
        frames(kSoundFrames);
        sabotage();
        engine::Random random;
        const autoplay::Paws paws(game(), random);
        return faultOf([&] { autoplay::WayOut(game(), paws, random).take(); });
    }

    /// What the save check finds in a fresh game while `act` plays and for a second after it.
    std::string judgeSaves(const std::function<void()>& act) {
        startFloor();
        autoplay::SaveCheck check(game());
        std::string found = "none";
        // Playtest's commands would take a fault for their own failure.
        game().afterFrame = [&] {
            const std::string fault = faultOf([&] { check.check(); });
            if (found == "none") found = fault;
        };
        frames(1);
        act();
        frames(autoplay::framesIn(1.0f));
        game().afterFrame = nullptr;
        return found;
    }
    void save() {
        hub().CallEventStateSave();
        frames(1);
    }

    /// A battle with one zombie, by default outside the shut den.
    Object& startBattle(std::string_view where = "0 0 1") {
        hub().isBattle = true;
        Hall_Master::_instance->_enemyQuantity = 1;
        play(engine::concat("spawn Npc_Duster_AA_A ", where));
        return world().findAll<NPC_Master>().front()->object();
    }

private:
    static constexpr int kSoundFrames = 15;

    static std::string faultOf(const std::function<void()>& check) {
        try {
            check();
        } catch (const autoplay::Fault& fault) {
            return fault.what();
        }
        return "none";
    }
};

TEST_F(MonkeyChecks, FindALoggedErrorAndAPlayerUnderTheFloor) {
    EXPECT_EQ(watch([] {}), "none");
    EXPECT_THAT(watch([] { engine::log::error("on purpose"); }), HasSubstr("on purpose"));
    EXPECT_THAT(watch([&] { play("place @Player 500 0 500"); }), HasSubstr("under the floor"));
}

TEST_F(MonkeyChecks, FindAPlayerWhoIsShutIn) {
    // Across the den's only door.
    EXPECT_THAT(
        watch([&] { play("spawn BarricadeConcrete -8 0 0.5\nspawn BarricadeConcrete -8 0 -0.5"); }, 70.0f),
        HasSubstr("shut in"));
}

TEST_F(MonkeyChecks, FindAnObjectInTwoPlaces) {
    const auto pool = [] { return ObjectPooling_Item::instance; };
    EXPECT_THAT(watch([&] { pool()->kinds[0].idle.push_back(give("Hammer")); }), HasSubstr("and in play"));
    EXPECT_THAT(watch([&] { pool()->kinds[0].idle.push_back(pool()->kinds[1].idle[0]); }),
                HasSubstr("twice"));
    EXPECT_THAT(watch([&] { give("Pistol").setParent(world().findTagged(tags::RoomStorage)); }),
                HasSubstr("is also in the"));
}

TEST_F(MonkeyChecks, FindAnActionThatNeverEnds) {
    EXPECT_THAT(watch([&] { states().isRest = true; }, 40.0f), HasSubstr("the rest never ends"));
    EXPECT_THAT(leave([&] { states().recovery = true; }), HasSubstr("an action never ends"));
}

TEST_F(MonkeyChecks, FindABattleThatCannotBeWon) {
    EXPECT_THAT(watch([&] { startBattle().destroy(); }), HasSubstr("does not exist"));
    EXPECT_THAT(watch([&] { startBattle(); }, 70.0f), HasSubstr("out of the player's reach"));
    // Held in the stores, behind the door that rises for the player, with a tool box where the player comes
    // in.
    engine::Ref<Object> zombie;
    const auto holdZombie = [&] { zombie->setPosition({22, 0, 4}); };
    const auto startInTheStores = [&] {
        play("place @Player 12 0 -8\nspawn ToolBox 18 0 -5");
        zombie = startBattle("22 0 4");
    };
    EXPECT_EQ(watch(startInTheStores, 70.0f, holdZombie), "none");
}

TEST_F(MonkeyChecks, FindASaveThatResumesIntoAStateThatThePlayerNeverHad) {
    EXPECT_EQ(judgeSaves([&] { save(); }), "none");
    const auto saveARevive = [&] {
        hub().EventStateSave.subscribe(&hub(), [&] { store().setInt("IsRevive", hub().revive + 1); });
        save();
    };
    EXPECT_THAT(judgeSaves(saveARevive), HasSubstr("resumes in play with 10 revives"));

    // Neither a blow after the save nor a revive around it is a fault of the save.
    EXPECT_EQ(judgeSaves([&] {
                  save();
                  player().CallEventPlayerHealthDeduction(5.0f);
              }),
              "none");
    const auto reviveToEndABattle = [&] {
        startBattle("-13 0 2");
        play("frames 10");
        player().CallEventPlayerHealthDeduction(1000.0f);
        play("frames 3\ntap ButtonPlayerRespawn");
    };
    EXPECT_EQ(judgeSaves(reviveToEndABattle), "none");
}

TEST_F(MonkeyChecks, TellALockThatCanBeLeftFromOneThatCannot) {
    EXPECT_EQ(leave([&] { play("tap CanvasExit/ButtonExit\nframes 2\ntap ButtonSettings"); }), "none");
    EXPECT_EQ(leave([&] { player().CallEventPlayerHealthDeduction(100.0f); }), "none");
    EXPECT_THAT(leave([&] { hub().CallEventExperienceUIToggle(); }), HasSubstr("movement is stopped"));
    EXPECT_THAT(leave([&] { world().time().scale = 0.0f; }), HasSubstr("time does not run"));
    EXPECT_THAT(leave([&] { get<engine::Rigidbody>("@Player").setKinematic(true); }),
                HasSubstr("does not move"));
}

}  // namespace
