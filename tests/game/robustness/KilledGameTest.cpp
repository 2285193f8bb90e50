// StoreTest kills a process in the middle of a commit. These show that what is committed is a whole game.

#include <csignal>
#include <fstream>

#include "autoplay/Senses.h"
#include "autoplay/monkey/StartingSave.h"
#include "game/CarryingTest.h"

namespace {

using namespace Tolvane;

class KilledGame : public test::CarryingTest {
protected:
    void SetUp() override {
        launch();
        engine::Random random;
        autoplay::makeStartingSave(game(), floors::StorageFloor, 12, random);
    }

    /// What a player would miss.
    std::string progress() {
        const autoplay::Senses senses(game());
        std::string text = engine::concat(senses.hall()._hallFloor, ", day ", senses.day(), ", level ",
                                          player().playerLevel, ", revives ", hub().revive, ", health ",
                                          senses.health().value, ", coins ", count(resources::Coins));
        for (const std::string& item : carried()) text += ", " + item;
        return text;
    }

    std::string progressAfterRestart() {
        resume();
        wait(2.0f);
        return progress();
    }

    std::string readStoreFile() const {
        return {std::istreambuf_iterator<char>(std::ifstream(settings.storeFile).rdbuf()), {}};
    }
};

TEST_F(KilledGame, InTheMiddleOfASaveResumesFromTheOneBefore) {
    const std::string before = progressAfterRestart();
    save();
    setCount(resources::Coins, 12345);
    give("Pistol");

    // Everybody else has written their keys by the time this listener runs.
    hub().EventStateSave.subscribe(&hub(), [] { std::raise(SIGKILL); });
    EXPECT_EXIT(play("walk DoorC_Storage\ntap ButtonEquip"), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(progressAfterRestart(), before);
}

TEST_F(KilledGame, AfterAnyFrameResumesFromTheLastSave) {
    std::string lastSaved = progressAfterRestart();
    // The starting save draws its fog, and full fog stops the elevator.
    Hall_Master::_instance->CallEventHallFogDeduction(floors::StorageFloor, 100.0f);

    // The file is all that a killed game leaves, so each of its states stands for the frames that it lasted.
    std::map<std::string, std::string> savedByFile;
    engine::Ref<Hall_Master> listenedTo;
    game().afterFrame = [&] {
        if (Hall_Master::_instance && !std::exchange(listenedTo, Hall_Master::_instance))
            hub().EventStateSave.subscribe(&hub(), [&] { lastSaved = progress(); });
        EXPECT_EQ(savedByFile.try_emplace(readStoreFile(), lastSaved).first->second, lastSaved);
    };

    setCount(resources::Coins, 1000);
    play("walk DoorC_Storage\ntap ButtonEquip\nwait 3");
    give("Pistol");
    play("walk @Elevator\ntap ButtonEquip");
    play("tap ButtonThreeFloor\ntap PanelThreeFloorUI/ButtonYesFloor\nwait 4");
    setCount(resources::Coins, 2000);
    play("tap CanvasExit/ButtonExit\nframes 2\ntap ButtonBackToMain\nwait 1\ntap ButtonResume\nwait 3");
    // Nothing of a battle that is left is kept.
    hub().isBattle = true;
    setCount(resources::Coins, 3000);
    play("tap CanvasExit/ButtonExit\nframes 2\ntap ButtonBackToMain\nwait 1");

    ASSERT_GE(savedByFile.size(), 4U);
    for (const auto& [file, saved] : savedByFile) {
        launch();
        std::ofstream(settings.storeFile) << file;
        EXPECT_EQ(progressAfterRestart(), saved);
    }
}

}  // namespace
