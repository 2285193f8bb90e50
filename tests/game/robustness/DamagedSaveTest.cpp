#include <limits>
#include <regex>

#include "autoplay/Senses.h"
#include "autoplay/monkey/StartingSave.h"
#include "game/GameTest.h"

namespace {

using namespace Tolvane;
using engine::Store;
using Value = Store::Value;

constexpr int kShards = 8;

/// What may become of a value: it is missing, of the wrong type, or absurd in two ways.
std::vector<std::optional<Value>> damagesOf(const Value& value) {
    using Ints = std::numeric_limits<int>;
    using Floats = std::numeric_limits<float>;
    if (std::holds_alternative<int>(value)) return {std::nullopt, "7", Ints::min(), Ints::max()};
    if (std::holds_alternative<float>(value)) return {std::nullopt, 7, Floats::lowest(), Floats::max()};
    const std::string& text = std::get<std::string>(value);
    return {std::nullopt, 7.0f, "{\"%s\n\xF0\x9F\xA7\x9F/../", text.substr(0, text.size() / 2) + "////////"};
}

/// When a key that matches the first pattern is damaged, those that match the second may rightly change.
const std::pair<std::regex, std::regex> kDependents[] = {
    // A lost item moves the later ones up and weighs nothing.
    {std::regex("INVENTORY_.*|maxWeight"), std::regex("INVENTORY_.*|currentWeight")},
    {std::regex("STORAGE_.*"), std::regex("STORAGE_.*")},
    // The player is put beside the elevator, or on the storage floor.
    {std::regex("isPlayerLoad.*|IsResumeScene"), std::regex("isPlayerLoad.*")},
    {std::regex("IsResumeScene"), std::regex("isPastFloor")},
    // A game over stops the clock.
    {std::regex("IsGameOver|mind"), std::regex("IsGameOver|mind|TodayTime|StackTime|CurrentFog.")},
    // What is missing is drawn anew, and may be less than the fog that there is.
    {std::regex("MaxFog."), std::regex("CurrentFog.|mind")},
    {std::regex("IsNpcSpawn.*"), std::regex("IsSpawnCoolTime.*")},
    {std::regex("maxMind"), std::regex("mind")},
    {std::regex("PlayerLevel"), std::regex("PlayerQuestLevelCurrent")},
};

bool dependsOn(const std::string& key, const std::string& damaged) {
    return key == damaged || std::ranges::any_of(kDependents, [&](const auto& rule) {
               return std::regex_match(damaged, rule.first) && std::regex_match(key, rule.second);
           });
}

class DamagedSave : public test::GameTest, public testing::WithParamInterface<int> {
protected:
    /// Starts on that store, presses Resume, plays for a moment and saves. Returns the store as it then is.
    Store::Values resumeFrom(const Store::Values& values) {
        store().removeWithPrefix("");
        for (const auto& [key, value] : values) {
            if (const auto* number = std::get_if<int>(&value)) store().setInt(key, *number);
            if (const auto* number = std::get_if<float>(&value)) store().setFloat(key, *number);
            if (const auto* text = std::get_if<std::string>(&value)) store().setString(key, *text);
        }
        world().random() = engine::Random();
        world().loadScene(scenes::MainMenu);
        play("frames 3\ntap ButtonResume\nwait 1.5");
        if (Hall_Master::_instance) get<GameManager_Master>("@GameManager").CallEventStateSave();
        return store().values();
    }

    void expectPlayable(const std::string& damaged) {
        const autoplay::Senses senses(game());
        if (!senses.isOnFloor()) {
            // These two say that there is nothing to resume.
            EXPECT_THAT(damaged, testing::AnyOf("IsFirstGame", "IsEndGame"));
            return;
        }
        EXPECT_NEAR(senses.position().y, 0.0f, 0.2f);
        EXPECT_TRUE(
            object(senses.master().isGameOver ? "ButtonPlayerRespawn" : "ImageJoystickMove").isActive());
    }
};

TEST_P(DamagedSave, ResumesAndKeepsTheOtherKeys) {
    settings.storeFile.clear();
    launch();
    engine::Random random;
    autoplay::makeStartingSave(game(), floors::StorageFloor, 20, random);
    store().setFloat("CurrentFog1", 10.0f);  // full fog would tie the mind to the day and to the fog's keys
    const Store::Values save = store().values();
    const Store::Values sound = resumeFrom(save);
    ASSERT_EQ(sound.at("todayDate"), Value(20));

    int index = 0;
    for (const auto& [damaged, value] : save) {
        if (index++ % kShards != GetParam()) continue;
        for (const std::optional<Value>& damage : damagesOf(value)) {
            SCOPED_TRACE(damaged + " is " + testing::PrintToString(damage));
            Store::Values values = save;
            values.erase(damaged);
            if (damage) values[damaged] = *damage;

            Store::Values after = resumeFrom(values);
            expectPlayable(damaged);
            for (const auto& [key, kept] : Hall_Master::_instance ? sound : save) {
                if (dependsOn(key, damaged)) continue;
                EXPECT_EQ(after[key], kept) << key;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, DamagedSave, testing::Range(0, kShards));

}  // namespace
