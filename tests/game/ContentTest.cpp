// A template's components and fields are first read when the game wants a copy, which may be hours into a
// game.

#include <set>

#include "engine/scene/Register.h"
#include "game/GameTest.h"

namespace test {
namespace {

using namespace engine;

class Content : public GameTest {
protected:
    using Names = std::set<std::string, std::less<>>;

    /// Notes what an object and its descendants carry, and the templates that their fields name.
    void survey(const Object& object) {
        built.insert(object.name());
        for (const auto& component : object.components()) {
            carried.emplace(component->type().name);
            const FieldReader reader(component->object());
            for (const Field& field : component->type().fields(*component))
                noteTemplates(field.write(field.address, reader));
        }
        for (const auto& child : object.children()) survey(*child);
    }
    /// A copy may name further templates.
    void instantiateAllWanted() {
        while (!wanted.empty()) {
            const std::string name = wanted.extract(wanted.begin()).value();
            if (!built.insert(name).second) continue;
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(survey(*world().instantiate(world().templateNamed(name))));
        }
    }

    Names wanted;
    Names carried;

private:
    /// A label or a model may be the namesake of a template that is incomplete without arguments. A field
    /// that really named one of those would have failed to load.
    bool isTemplate(std::string_view name) {
        try {
            return world().assets().find("templates", name) != nullptr;
        } catch (const AssetError&) {
            return false;
        }
    }
    void noteTemplates(const Node& value) {
        if (value.isScalar()) {
            if (isTemplate(value.text())) wanted.insert(value.text());
        } else if (value.isList()) {
            for (const Node& item : value.items()) noteTemplates(item);
        } else if (value.isMap()) {
            for (const auto& entry : value.entries()) noteTemplates(entry.value);
        }
    }

    Names built;
};

TEST_F(Content, EverySceneAndTemplateLoadsAndEveryComponentIsCarriedByOne) {
    // The menu last: it has a label that reads "Player", and no room for one.
    std::vector<std::string> sceneNames;
    for (const std::string_view floor : floors::All) sceneNames.emplace_back(scenes::OfFloor(floor));
    sceneNames.emplace_back(scenes::MainMenu);

    for (const std::string& scene : sceneNames) {
        SCOPED_TRACE(scene);
        launch(scene);
        frames(5);
        for (const Object* root : world().roots()) survey(*root);
        if (scene == scenes::MainMenu) {
            wanted.insert({"AdvertCard", "AchievementsScreen"});
        } else {
            for (const Template& zombie : world().templatesIn("NPC")) wanted.insert(zombie.name());
        }
        instantiateAllWanted();
        frames(5);
    }

    carried.insert({"Enemy_Master",      // a hub for other enemies than zombies, of which there are none
                    "LineRenderer",      // used as the base of TrajectoryLine
                    "SurvivorEvents"});  // belongs to a test
    for (const ComponentType* type : ComponentType::all())
        EXPECT_TRUE(carried.contains(type->name)) << "nothing carries " << type->name;
}

}  // namespace
}  // namespace test
