#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAreArray;

/// Takes the clip events in the player's place.
class SurvivorEvents : public Component {
public:
    std::vector<std::string> heard;

    void OnMeleeHitBoxStart() { heard.emplace_back("open"); }
    void OnMeleeHitBoxComplete() { heard.emplace_back("close"); }
    void OnAttackComplete() { heard.emplace_back("complete"); }
    void OnRootMotionOut() { heard.emplace_back("out"); }
    void CheckRebinde() { get<Animator>()->rebind(); }
};

REGISTER_COMPONENT(SurvivorEvents, OnMeleeHitBoxStart, OnMeleeHitBoxComplete, OnAttackComplete,
                   OnRootMotionOut, CheckRebinde);

class SurvivorBodyTest : public EngineTest {
protected:
    /// Starts one variant of an action with the stick held forward, which is what cuts clips shortest.
    Animator& begin(std::string_view action, std::string_view selector, int variant) {
        loadScene("Body: {extends: SurvivorBody, components: {SurvivorEvents: {}}}");
        auto& animator = get<Animator>("Body");
        animator.setFloat("Stance", 1);
        animator.setFloat("Forward", 1);
        frames(2);
        if (!selector.empty()) animator.setFloat(selector, static_cast<float>(variant));
        animator.setTrigger(action);
        return animator;
    }

    std::vector<std::string>& heard() { return get<SurvivorEvents>("Body").heard; }
};

TEST_F(SurvivorBodyTest, EveryActionSendsTheEventThatEndsIt) {
    const struct {
        const char* action;
        const char* selector;
        int variants;
        std::vector<std::string> events;
    } cases[] = {
        {"MeleeAtttack_A", "MeleeAtkA", 8, {"open", "close", "complete"}},
        {"MeleeAtttack_B", "MeleeAtkB", 8, {"open", "close", "complete"}},
        {"Finished", "FinishNum", 18, {"open", "close", "out"}},
        {"DownAttack", "DownAttackNum", 4, {"complete"}},
        {"Throwing", "", 1, {"complete"}},
        {"Dodge", "", 1, {"out"}},
        {"Vaulting", "", 1, {"out"}},
    };
    for (const auto& [action, selector, variants, events] : cases) {
        for (int variant = 0; variant < variants; ++variant) {
            Animator& animator = begin(action, selector, variant);
            for (int frame = 0; frame < 60; ++frame) {
                frames(1);
                if (heard().size() == events.size()) animator.setBool(action, false);
            }
            EXPECT_THAT(heard(), ElementsAreArray(events)) << action << " " << variant;
            EXPECT_EQ(animator.state().name, "Base Layer.Move") << action << " " << variant;
        }
    }
}

TEST_F(SurvivorBodyTest, WatchedStatesAreStillCurrentAtThreeQuarters) {
    const struct {
        const char* action;
        const char* selector;
        int layer;
        const char* state;
    } cases[] = {{"HitBody", "HitTypeNum", 0, "Base Layer.Hit Body"},
                 {"HitUpper", "HitTypeNum", 1, "Spine Layer.Hit Upper"},
                 {"OpenDoor", "OpenDoorStep", 0, "Base Layer.OpenDoor"}};
    for (const auto& [action, selector, layer, name] : cases) {
        for (const int variant : {0, 1, 2, 3, 15}) {
            Animator& animator = begin(action, selector, variant);
            bool seen = false;
            for (int frame = 0; frame < 60 && !seen; ++frame) {
                frames(1);
                seen = animator.state(layer).is(name) && animator.state(layer).normalizedTime >= 0.75f;
            }
            EXPECT_TRUE(seen) << action << " " << variant;
        }
    }
}

TEST_F(SurvivorBodyTest, EverySwingPassesInFrontWhileItsWindowIsOpen) {
    constexpr Vec3 kOpponent{0, 1.2f, 1.1f};
    constexpr int kPunch = 6;
    for (const auto& [action, selector] :
         {std::pair{"MeleeAtttack_A", "MeleeAtkA"}, {"MeleeAtttack_B", "MeleeAtkB"}}) {
        for (int variant = 0; variant < 8; ++variant) {
            begin(action, selector, variant);
            const Vec3 onBlade = kUp * (variant == kPunch ? 0.0f : 0.4f);
            float nearest = 10;
            for (int frame = 0; frame < 40; ++frame) {
                frames(1);
                const bool isRightHand = variant != kPunch || selector == std::string_view("MeleeAtkB");
                const Object& striker = object(isRightHand ? "PlayerInventory" : "Bip001 L Finger1");
                if (heard().size() == 1)
                    nearest = std::min(nearest, distance(striker.toWorldPoint(onBlade), kOpponent));
            }
            EXPECT_LT(nearest, 0.4f) << action << " " << variant;
        }
    }
}

}  // namespace
}  // namespace test
