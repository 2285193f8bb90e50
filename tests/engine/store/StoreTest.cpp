/*
 * Checks that the store of saved values loses as little as possible when files are damaged, writes
 * fail or the process dies. Each test works on a real file in its own temporary folder and judges
 * a save by opening the file again with a new Store.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/store/Store.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class StoreTest : public test::EngineTest {
protected:
    void saveDay(int day) const {
        Store store(file);
        store.setInt("day", day);
        store.commit();
    }

    test::TemporaryFolder folder;
    // Built from folder, which therefore has to be declared first.
    std::filesystem::path file = folder / "store.json";
};

TEST_F(StoreTest, TheWorldCommitsWhatAFrameChanged) {
    settings.storeFile = file;
    Store& store = engine().store();
    store.setInt("day", 7);
    store.setFloat("health", 0.1f);
    store.setString("floor", "창고");
    store.setInt("StageA", 1);
    store.setFloat("StageB", 1.0f);
    // Removes keys of both types, so neither stage may appear in the file.
    store.removeWithPrefix("Stage");
    EXPECT_FALSE(exists(file));
    frames(1);

    const Store reread(file);
    EXPECT_EQ(reread.values(), (Store::Values{{"day", 7}, {"health", 0.1f}, {"floor", "창고"}}));
    // The key holds an int, so asking for a float yields the default, not a conversion.
    EXPECT_EQ(reread.getFloat("day"), 0.0f);
}

TEST_F(StoreTest, OneBadValueCostsOnlyItsOwnKey) {
    std::ofstream(file)
        << R"({"int": {"a": "x", "b": 99999999999, "day": 3}, "float": {"c": 1e99, "health": 25}})";
    // Text, a number too large for an int and one too large for a float are each dropped alone. A
    // whole number is still accepted as a float.
    EXPECT_EQ(Store(file).values(), (Store::Values{{"day", 3}, {"health", 25.0f}}));
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndTheLastGoodCopyUsed) {
    saveDay(1);
    saveDay(2);
    for (const char* aside : {"store.json.unreadable", "store.json.unreadable2"}) {
        std::ofstream(file) << "{\"int\": {";
        // The second save left the first as the fallback, hence 1. Each damaged file gets a name
        // of its own, and its 9 bytes are kept.
        EXPECT_EQ(Store(file).getInt("day"), 1);
        EXPECT_EQ(file_size(folder / aside), 9U);
    }
    EXPECT_EQ(Store(file).getInt("day"), 1);
}

TEST_F(StoreTest, AFolderNamedByMistakeIsLeftAlone) {
    create_directory(file);
    EXPECT_THROW(Store{file}, std::runtime_error);
    EXPECT_TRUE(is_directory(file));
}

TEST_F(StoreTest, AFullDiskLeavesTheOldFileWholeAndTheSaveIsTriedAgain) {
    saveDay(1);
    Store store(file);
    store.setInt("day", 2);
    const log::ErrorCollector logged;

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit tiny{8, normal.rlim_max};
    // Writing past the limit raises this signal, whose default action ends the process; ignored,
    // the write simply fails.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    for (int i = 0; i < 100; ++i) store.commit();
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);
    // A hundred failed commits log one error.
    EXPECT_EQ(logged.errors.size(), 1U);
    EXPECT_EQ(Store(file).getInt("day"), 1);
    EXPECT_FALSE(exists(folder / "store.json.new"));

    // The value is still pending, so commits succeed without setting it again.
    for (int i = 0; i < 100; ++i) store.commit();
    EXPECT_EQ(Store(file).getInt("day"), 2);
}

TEST_F(StoreTest, AProcessKilledWhileItCommitsLeavesOneWholeSave) {
    constexpr std::size_t kKeys = 300;
    // Gives every key the same number, so a file mixing two saves would show unequal values.
    const auto saveNext = [](Store& store) {
        const int next = store.getInt("key0") + 1;
        for (std::size_t key = 0; key < kKeys; ++key) store.setInt(concat("key", key), next);
        store.commit();
    };
    Store first(file);
    saveNext(first);

    Random random;
    int latest = 1;
    // Continues past 60 rounds until some child has managed a save, as otherwise nothing was
    // tested.
    for (int round = 0; round < 60 || latest == 1; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Store store(file);
            while (true) saveNext(store);
        }
        // The longest delay grows from 10 to about 40 milliseconds over 60 rounds, to hit
        // different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 10000 + 500 * round)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Store survivor(file);
        ASSERT_FALSE(exists(folder / "store.json.unreadable"));
        ASSERT_EQ(survivor.values().size(), kKeys);
        ASSERT_GE(survivor.getInt("key0"), latest);
        latest = survivor.getInt("key0");
        for (const auto& [key, value] : survivor.values()) ASSERT_EQ(value, Store::Value(latest));
    }
}

}  // namespace
