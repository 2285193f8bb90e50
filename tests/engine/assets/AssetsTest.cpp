/*
 * Turns definition text into live objects and compares the result with values worked out by hand.
 * A test hands text to define for templates and tables and to loadScene for the scene, then looks
 * objects up by name and reads the Sample component that the text filled in. Definitions go in
 * ahead of the scene or lookup that names them. The last three tests turn to faults: what the
 * error says, when it surfaces, and what state is left after it.
 */
#include "engine/scene/Call.h"
#include "engine/scene/Register.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives the text one field of each kind it has to convert: numbers, strings, lists, colours,
// masks, references, templates and calls. A key outside FIELDS is a fault, as sise is in the cases
// further down.
struct Sample : Component {
    float size = 0.0f;
    std::string label;
    std::vector<int> numbers;
    Color color;
    LayerMask mask;
    Ref<Sample> other;
    Template spawns;
    Call call;
    FIELDS(size, label, numbers, color, mask, other, spawns, call)

    void Grow(float by) { size += by; }
};
// Grow is listed so that text can name it, as in Sample.Grow(3); naming Sample.Shrink is a fault.
REGISTER_COMPONENT(Sample, Grow);

using AssetsTest = test::EngineTest;

std::vector<std::string> childNames(const Object& object) {
    std::vector<std::string> names;
    for (const Object* child : object.childList()) names.push_back(child->name());
    return names;
}

TEST_F(AssetsTest, APlacementOverridesATemplateThatExtendsAnother) {
    define("templates", R"(
TestBase:
  params: {size: 1, word: plain}
  components: {Sample: {size: $size, label: '$word $(size * 2)'}}
  children: {Kept: {children: {Deep: {}}}, Dropped: {}}
TestDerived: {extends: TestBase, with: {size: 2, word: derived}, children: {Dropped: ~, Added: {}}}
)");
    loadScene(R"(
A: {extends: TestDerived}
B: {extends: TestDerived, with: {size: 5}, at: {Deep: {active: false, children: {Deeper: {}}}}}
)");
    // The label is worked out after all overrides of the parameters. A takes word and size from
    // TestDerived, so 2 * 2 gives 4; B replaces size alone, so word stays derived and 5 * 2 gives
    // 10.
    EXPECT_EQ(get<Sample>("A").label, "derived 4");
    EXPECT_EQ(get<Sample>("B").label, "derived 10");
    // The ~ on Dropped removes an inherited child, and Added comes after the children that are
    // inherited.
    EXPECT_THAT(childNames(object("A")), ElementsAre("Kept", "Added"));
    EXPECT_TRUE(object("A").find("Kept/Deep")->isActive());
    // The at entry finds Deep by its name alone, although it is a grandchild. Deeper sets nothing
    // itself; it counts as inactive because its parent is.
    EXPECT_FALSE(object("B").find("Kept/Deep/Deeper")->isActive());
}

TEST_F(AssetsTest, ADefinitionRepeatsOverATable) {
    // Row Three leaves out its last cell, so its size falls back to the default of 9.
    define("tables", R"(
testRows:
  columns: [name, kind, size]
  defaults: {size: 9}
  rows: [[One, a, 1], [Two, b, 2], [Three, a]]
)");
    // The name pattern makes one template per row, TestOne to TestThree, and the row's columns
    // serve as parameters for TestRow.
    define("templates", R"(
TestRow: {components: {Sample: {size: $size, numbers: [$index]}}}
Test$name: {repeat: testRows, extends: TestRow}
)");
    loadScene(R"(
List:
  children:
    $name: {repeat: testRows, where: {kind: a}, extends: TestRow}
    Tile#$index: {repeat: 3, when: $(index != 1), position: [$(index * 4), 0, 0]}
Sorted: {children: {By$name: {repeat: testRows, sortBy: $(-size)}}}
)");
    // The filter on kind keeps One and Three. The tiles run over 0, 1 and 2 and drop 1, and the
    // part of the key from # on does not reach the object's name.
    EXPECT_THAT(childNames(object("List")), ElementsAre("One", "Three", "Tile", "Tile"));
    // Sorting is ascending by the expression: sizes 1, 2 and 9 become -1, -2 and -9, so the
    // largest comes first.
    EXPECT_THAT(childNames(object("Sorted")), ElementsAre("ByThree", "ByTwo", "ByOne"));
    EXPECT_EQ(get<Sample>("Three").size, 9.0f);
    // where filters before the index is counted: Three is the third row of the table but the
    // second one kept, hence 1.
    EXPECT_THAT(get<Sample>("Three").numbers, ElementsAre(1));
    // when, unlike where, leaves the numbering alone: the second tile still has index 2, and 2 * 4
    // gives 8.
    EXPECT_EQ(object("List").child(3)->position().x, 8.0f);

    const Ref<Object> copy = world().instantiate(world().templateNamed("TestTwo"));
    EXPECT_EQ(copy->name(), "TestTwo(Clone)");
    EXPECT_EQ(copy->get<Sample>()->size, 2.0f);
}

TEST_F(AssetsTest, Expressions) {
    // With v as [1, 2] and word as hi, v.y is 2, so v.y / 4 gives 0.5 and the m after it is plain
    // text. The v.9 lies past the end of v but does no harm in the branch not taken, and cos takes
    // degrees. In $$$word the first two signs make one literal dollar, and the rest is the
    // parameter.
    const std::pair<const char*, const char*> cases[] = {
        {"$(1 + 2 * 3 - -1)", "8"},   {"$(v.y / 4)m", "0.5m"},
        {"$(max(v.0, 7 % 4))", "3"},  {"$(word == 'hi' ? cos(60) : v.9)", "0.5"},
        {"$$$word", "$hi"},           {"$(!(1 < 2) || 2 >= 2)", "true"},
        {"$(v.(count(v) - 1))", "2"}, {"$(count(word))", "2"},
    };
    for (const auto& [expression, expected] : cases) {
        // The label is wrapped in double quotes, so an expression has to quote its own strings
        // with single ones.
        loadScene(concat("A: {params: {v: [1, 2], word: hi}, components: {Sample: {label: \"", expression,
                         "\"}}}"));
        EXPECT_EQ(get<Sample>("A").label, expected) << expression;
    }
}

TEST_F(AssetsTest, ReferencesFindTheNearestObjectAndCallsReachIt) {
    loadScene(R"(
Far: {children: {Target: {components: {Sample: {label: far}}}}}
Near:
  children:
    Asker: {components: {Sample: {other: Target, call: Far/Target Sample.Grow(3), color: "#ff000080"}}}
    Target: {active: false, components: {Sample: {label: near}}}
)");
    const Sample& asker = get<Sample>("Asker");
    // Two objects are called Target. The sibling wins over the one under Far, though Far comes
    // first in the scene and the sibling is inactive.
    EXPECT_EQ(asker.other->label, "near");
    // The last two digits are the alpha: hexadecimal 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(asker.color.a, 0.5f, 0.01f);
    asker.call();
    // The call gives a path, so it passes by the nearer Target; size starts at 0 and grows by 3.
    EXPECT_EQ(object("Far").find<Sample>("Target")->size, 3.0f);
}

TEST_F(AssetsTest, EveryFaultNamesItsFileLineAndCulprit) {
    // Each fault names the object or the definition it lies in, but for those of the file itself.
    const struct {
        // Becomes the sixth line of the text, at the depth of Crate's own keys.
        const char* line;
        // The word the message has to contain, so that a reader can search for it.
        const char* culprit;
        // Crate where building the object meets the fault, Faulty where the definition cannot be
        // worked out, as with parameters, bases and repeats.
        const char* owner;
    } cases[] = {
        {"components: {Smaple: {}}", "Smaple", "\"Crate\""},
        {"components: {Sample: {sise: 1}}", "sise", "\"Crate\""},
        {"components: {Sample: {size: big}}", "big", "\"Crate\""},
        {"components: {Sample: {numbers: [1.5]}}", "1.5", "\"Crate\""},
        {"components: {Sample: {color: mauvish}}", "mauvish", "\"Crate\""},
        {"components: {Sample: {mask: [Nolayer]}}", "Nolayer", "\"Crate\""},
        {"components: {Sample: {other: Nobody}}", "Nobody", "\"Crate\""},
        {"components: {Sample: {spawns: Nothing}}", "Nothing", "\"Crate\""},
        {"components: {Sample: {call: Sample.Shrink}}", "Shrink", "\"Crate\""},
        {"components: {Sample: {size: $width}}", "width", "\"Faulty\""},
        {"components: {Sample: {size: 1, size: 2}}", "size", ""},
        {"tag: Notag", "Notag", "\"Crate\""},
        {"layer: Nolayer", "Nolayer", "\"Crate\""},
        {"postion: [0, 0, 0]", "postion", "\"Crate\""},
        {"scale: huge", "huge", "\"Crate\""},
        {"extends: Nobase", "Nobase", "\"Faulty\""},
        {"at: {Nochild: {}}", "Nochild", "\"Faulty\""},
        {"children: {B: {extends: Plain, with: {sise: 1}}}", "sise", "\"Faulty\""},
        {"children: {B: {repeat: notable}}", "notable", "\"Faulty\""},
        {"children: {B: {repeat: {rows: [{a: 1}], default: {b: 2}}}}", "default", "\"Faulty\""},
        {"children: {B: {repeat: [{kind: a}], where: {knid: a}}}", "knid", "\"Faulty\""},
        {"children: {B: {where: {kind: a}}}", "repeat", "\"Faulty\""},
        {"components: {Rigidbody: {mass: 0}}", "mass", "\"Crate\""},
        {"components: {ScrollView: {}}", "Viewport", "\"Crate\""},
        {"components: {Image: {sprite: Noicon}}", "icons/Noicon.svg", "\"Crate\""},
        {"postion:\n        - 0", "postion", "\"Crate\""},
        {"position: [0, 0, 0]]", "", ""},
    };
    for (const auto& [line, culprit, owner] : cases) {
        // Every case defines scenes anew, so it starts from a fresh engine without the definitions
        // of the case before.
        restart();
        const log::ErrorCollector fromCallbacks;
        try {
            // Five lines come before the tested one, which is why the message must say 6. Plain is
            // there for the case that extends it. Where the tested text spans two lines, the line
            // of the key counts, not that of its value.
            define("scenes", concat("Plain: {}\nFaulty:\n  children:\n    Crate:\n      active: true\n      ",
                                    line, "\n"));
            world().loadScene("Faulty");
            // Reached if neither call throws. It records the failure without leaving the loop, so
            // the other cases still run.
            ADD_FAILURE() << line << " was accepted";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(),
                        testing::AllOf(HasSubstr("<scenes>:6:"), HasSubstr(culprit), HasSubstr(owner)))
                << line;
        }
    }
}

TEST_F(AssetsTest, AFaultThatACallbackMeetsEndsTheGameUnsaved) {
    const test::TemporaryFolder folder;
    settings.storeFile = folder / "store.json";
    define("templates", "TestFaulty: {tag: Notag}");
    loadScene("A: {components: {Sample: {spawns: TestFaulty}}}");
    Sample& sample = get<Sample>("A");
    // The callback runs inside frames(1) below, while sample is still in scope. The bad tag gets
    // through define and loadScene and comes to light when the template is instantiated.
    sample.after(Sample::nextFrame(), [&] {
        // Written before the fault, so that there is a change that must not reach the file.
        sample.store().setInt("half", 1);
        sample.instantiate(sample.spawns);
    });
    const log::ErrorCollector logged;
    EXPECT_THROW(frames(1), AssetError);
    EXPECT_FALSE(exists(settings.storeFile));
}

TEST_F(AssetsTest, AFaultyTemplateLeavesNothingBehind) {
    define("templates",
           "TestFaulty: {children: {A: {components: {Sample: {sise: 1}}}}}\nTestLoop: {extends: TestLoop}");
    EXPECT_THROW(world().instantiate(world().templateNamed("TestFaulty")), AssetError);
    // A template that extends itself is refused at the lookup, before anything is instantiated.
    EXPECT_THROW(world().templateNamed("TestLoop"), AssetError);
    // No scene is loaded here, so an object still counted would be left over from the failed
    // instantiation.
    EXPECT_EQ(world().objectCount(), 0U);
}

}  // namespace
