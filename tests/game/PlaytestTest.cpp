/*
 * Tests the playtest commands, first inside the test's own process and then as a separate program.
 * PlaytestCommands runs lines through the fixture and looks at values, refusals and held fingers.
 * PlaytestProgram writes a script to a temporary folder, runs the program there through the shell,
 * and compares its exit status, its answers and its log.
 */
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "game/GameTest.h"

namespace {

using engine::concat;
using testing::ElementsAre;
using testing::HasSubstr;

using PlaytestCommands = test::GameTest;

TEST_F(PlaytestCommands, WordsPathsAndValues) {
    launch();
    game().engine().assets().addDefinitions("scenes", R"(
Paths:
  children:
    Off: {active: false, tag: Door, children: {Buried: {}}}
    Two Words:
      tag: Door
      position: [1, 0.1, 3]
      children:
        Deep: {children: {Same: {tag: Bench}}}
        Same: {active: false, components: {Label: {text: "7"}}}
        Key: {components: {Button: {}}, children: {Text: {components: {Label: {text: it's "on"}}}}}
)");
    play("load Paths");
    // Off has the tag too, but is inactive, so it is not listed. The position shows that expect
    // allows a small difference: 0.1 passes for 0.10009. Same is found as the direct child, which
    // has no tag, before the deeper one with the tag Bench, which the indices, counted from 0,
    // reach.
    const std::pair<const char*, const char*> cases[] = {
        {"shown Buried", "false"},
        {"tagged Door", R"('["Two Words"]')"},
        {"children @Door", R"(["Deep", "Same", "Key"])"},
        {R"(position Two\ Words)", "[1, 0.10009, 3]"},
        {R"(tag "Two Words"/Same # the nearest)", "Untagged"},
        {"tag '@Door/[0]/[0]'", R"('"Bench"')"},
        {"text @Door/Same", R"("7")"},
        {"text Key", R"("it's \"on\"")"},
        {"get Text Label.bold", "false"},
        {"stored nothing", "null"},
    };
    for (const auto& [command, value] : cases) EXPECT_NO_THROW(play(command, "\nexpect ", value)) << command;
    EXPECT_EQ(play("set Text Label.text '\"a  \\u00e9\"'\ntext Text"), "a  é");

    for (const char* refused :
         {"expect 7", "shown Two Words", "shown", "shown 'Off", "shown @Door/[3]", "shown @Door/[0x]",
          "shown @Enemy", "frames 1.5", "wait -1", "place Off 1e99 0 0", "get Text Label.none",
          "set Text Label.size big", "spawn Nothing 0 0 0", "jump"}) {
        // Leaves the string "7" as the last value, so that expect 7 has something to refuse: a
        // text is not a number.
        play("text @Door/Same");
        EXPECT_FALSE(game().run(refused).ok) << refused;
    }
}

TEST_F(PlaytestCommands, FingersHeldThroughASceneLoadGoOnWorking) {
    launch("Finger Arena");
    // The obstacle is pressed in the first scene and released in its successor, so only the
    // stick's finger remains, on an element of the new world.
    play("stick 0 1\npress Obstacle\nload 'Finger Arena'\nrelease Obstacle\nstick 0 1");
    EXPECT_THAT(world().system<engine::Ui>().pointers().pressed(), ElementsAre(&object("ImageJoystickMove")));
    EXPECT_EQ(world().system<engine::Input>().touches().size(), 1U);
}

/// The program itself, as scripts outside the repository meet it.
class PlaytestProgram : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::vector<std::string> answers;
        std::string log;
    };

    /// `options` ends in "<" for a script that comes through standard input.
    Outcome run(std::string_view options, std::string_view script) const {
        std::ofstream(folder / "script") << script;
        const std::filesystem::path program = engine::defaultAssetRoot().parent_path() / "playtest";
        // The options come right before the script's name, so a final "<" turns the name into a
        // redirection. The cd makes relative paths in options and scripts, such as a.png, end up
        // in the temporary folder.
        const std::string command = concat("cd '", (folder / "").string(), "' && '", program.string(), "' ",
                                           options, " script >answers 2>log");
        const int status = std::system(command.c_str());
        // A program that did not exit by itself, for instance one killed by a signal, counts as
        // -1.
        Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, contentsOf("log")};
        std::istringstream answers(contentsOf("answers"));
        for (std::string line; std::getline(answers, line);) outcome.answers.push_back(line);
        return outcome;
    }

    std::string contentsOf(std::string_view file) const {
        std::ostringstream contents;
        contents << std::ifstream(folder / file).rdbuf();
        return contents.str();
    }

    test::TemporaryFolder folder;
};

TEST_F(PlaytestProgram, AScriptStopsAtItsFirstFailureAndStandardInputGoesOn) {
    // The comment and the blank line get no answer, so three commands remain. The second fails:
    // the file's answers end there, while standard input also gets the third, but both report
    // status 1.
    constexpr std::string_view kScript = "# comment\n\nscene\nshown Nobody\nframes 1\n";
    const std::string scene = R"({"ok":true,"value":"Main Menu Scene"})";
    const std::string failure = R"({"ok":false,"error":"there is no object \"Nobody\""})";

    const Outcome script = run("--size 800x450 --seed 3", kScript);
    EXPECT_THAT(script.answers, ElementsAre(scene, failure));
    EXPECT_EQ(script.status, 1);
    const Outcome piped = run("<", kScript);
    EXPECT_THAT(piped.answers, ElementsAre(scene, failure, R"({"ok":true,"value":null})"));
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(run("<", "scene").status, 0);
}

TEST_F(PlaytestProgram, AFaultyAssetEndsItBeforeTheFirstCommand) {
    create_directories(folder / "extra/templates");
    std::ofstream(folder / "extra/templates/late.yaml")
        << "Late:\n  components:\n    Nonesuch:\n      size: 1\n";
    const Outcome outcome = run("--assets extra", "scene");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.answers, testing::IsEmpty());
    EXPECT_THAT(outcome.log, testing::AllOf(HasSubstr("late.yaml:3:"), HasSubstr("Nonesuch")));
}

TEST_F(PlaytestProgram, OneSeedGivesOneGameWhetherOrNotItIsDrawn) {
    const auto script = [](std::string_view look) {
        std::string text = "stick 0.3 1\n";
        for (int i = 0; i < 3; ++i)
            text += concat("wait 2\n", look, "\nposition @Player\nposition @Enemy\nsounds\n");
        // Nothing but the look differs between the runs. A look of frames 0 draws no picture but
        // still gives an answer, so the lists can be compared line by line.
        return concat("wait 1\ntap ButtonCloseCanvas\nwait 1\nspawn Npc_Duster_AA_A 0 0 0\n", text);
    };
    const std::string options = "--scene 'Storage Floor Scene' --size 320x180 --store ";
    const Outcome drawn = run(options + "a.json", script("shot a.png"));
    EXPECT_EQ(drawn.status, 0) << drawn.log;
    EXPECT_EQ(run(options + "b.json", script("shot b.png")).answers, drawn.answers);
    EXPECT_EQ(run(options + "c.json", script("frames 0")).answers, drawn.answers);
    // Compared as a truth value, so that a failure does not print two whole pictures.
    EXPECT_TRUE(contentsOf("a.png") == contentsOf("b.png"));
    EXPECT_EQ(contentsOf("a.json"), contentsOf("c.json"));
}

}  // namespace
