/*
 * Checks that faulty definitions are found before a game needs them, and that the message names
 * the file, the line and the culprit. The first two tests lay one extra file over the game's real
 * assets, so they also fail if those have a fault of their own. The last needs no files: it adds a
 * tiny project in memory.
 */
#include <fstream>

#include "engine/assets/AssetCheck.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;

/// What the check says of the game's assets with one more file; nothing if they pass.
std::string complaintAbout(const char* file, const char* yaml) {
    const test::TemporaryFolder folder;
    const std::filesystem::path path = folder / "extra" / file;
    create_directories(path.parent_path());
    std::ofstream(path) << "# one\n" << yaml;
    try {
        engine::Assets assets({engine::defaultAssetRoot(), folder / "extra"});
        checkAssets(assets);
        return {};
    } catch (const engine::AssetError& fault) {
        return fault.what();
    }
}

TEST(AssetCheck, TheGamesAssetsPass) {
    // XBase cannot be built alone, as nothing gives it a size. It has to pass all the same,
    // because X, which extends it, does.
    EXPECT_EQ(
        complaintAbout("templates/x.yaml", "XBase: {scale: $size}\nX: {extends: XBase, with: {size: 2}}"),
        "");
}

TEST(AssetCheck, FindsFaultsInWhatNoSceneHasNeededYet) {
    const std::array<const char*, 3> cases[] = {
        {"templates/x.yaml", "X: {components: {Rigidbody: {mas: 2}}}", "mas"},
        {"templates/x.yaml", "XBase: {tag: Notag}\nX: {extends: XBase}", "Notag"},
        {"templates/x.yaml", "X$index: {params: {size: 1}, scale: $size, repeat: [{sise: 2}]}", "sise"},
        {"scenes/x.yaml", "X: {chidren: {}}", "chidren"},
        {"sounds/x.yaml", "X: {voices: [{wave: sin}]}", "sin"},
        {"text/x.yaml", "X: {fr: Nouveau}", "fr"},
        {"tables/x.yaml", "x: [", ""},
        {"tempaltes/x.yaml", "X: {}", "nothing reads"},
        {"templates/x.yml", "X: {}", "nothing reads"},
    };
    for (const auto& [file, yaml, culprit] : cases) {
        EXPECT_THAT(
            complaintAbout(file, yaml),
            testing::AllOf(testing::ContainsRegex(engine::concat(file, ":[0-9]: ")), HasSubstr(culprit)))
            << yaml;
    }
}

TEST(AssetCheck, FindsMisspeltNamesInTheProject) {
    for (const char* entry :
         {"firstScene: Nonesuch", "firstScene: S, priorities: {Nonesuch: 1}",
          "firstScene: S, noContact: {Nonesuch: [A]}", "firstScene: S, noContact: {A: [Nonesuch]}"}) {
        // With no folders to read, S is the only scene and A the only layer listed, so Nonesuch
        // can match neither. The settings are one line, hence the 1 in the expected place.
        engine::Assets assets({});
        assets.addDefinitions("scenes", "S: {children: {}}");
        assets.addDefinitions("settings", engine::concat("project: {layers: [A], ", entry, "}"));
        EXPECT_THAT([&] { checkAssets(assets); }, testing::ThrowsMessage<engine::AssetError>(testing::AllOf(
                                                      HasSubstr("<settings>:1:"), HasSubstr("Nonesuch"))))
            << entry;
    }
}

}  // namespace
