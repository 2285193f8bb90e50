#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "playtest/Pilot.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

engine::Vec2 pairOf(const Arguments& arguments) {
    return {arguments.number(0), arguments.number(1)};
}

void addFingerCommands(Playtest& playtest) {
    for (const auto& [name, action] :
         {std::pair{"tap", &Fingers::tap}, {"press", &Fingers::press}, {"release", &Fingers::release}}) {
        playtest.addCommand(name, [&playtest, action](const Arguments& arguments) {
            (playtest.fingers().*action)(playtest.object(arguments.text(0)));
            return Json();
        });
    }
    for (const auto& [name, action] : {std::pair{"stick", &Fingers::stick}, {"swipe", &Fingers::swipe}}) {
        playtest.addCommand(name, [&playtest, action](const Arguments& arguments) {
            (playtest.fingers().*action)(pairOf(arguments));
            return Json();
        });
    }
}

void addPilotCommands(Playtest& playtest) {
    playtest.addCommand("walk", [&](const Arguments& arguments) {
        Pilot(playtest).walk(playtest.object(arguments.text(0)));
        return Json();
    });
    playtest.addCommand("aim", [&](const Arguments& arguments) {
        Pilot(playtest).aim(playtest.object(arguments.text(0)));
        return Json();
    });
}

void addDesktopCommands(Playtest& playtest) {
    auto& input = playtest.world().system<engine::Input>();
    playtest.addCommand("key", [&](const Arguments& arguments) {
        const std::string& state = arguments.text(1);
        if (state != "down" && state != "up") throw Failure("expected down or up");
        input.setKey(engine::Key(arguments.text(0)), state == "down");
        playtest.frames(1);
        return Json();
    });
    playtest.addCommand("mouse", [&](const Arguments& arguments) {
        input.moveMouse(input.mousePosition(), pairOf(arguments));
        playtest.frames(1);
        return Json();
    });
}

void addInterfaceQueries(Playtest& playtest) {
    playtest.addCommand("text", [&](const Arguments& arguments) {
        const engine::Object& object = playtest.object(arguments.text(0));
        const auto label = object.get<engine::Label>();
        if (!label) throw Failure(object.path() + " has no label");
        return Json(label->text);
    });
    playtest.addCommand("center", [&](const Arguments& arguments) {
        const glm::ivec2 point = engine::placementOf(playtest.object(arguments.text(0))).center();
        return Json{point.x, point.y};
    });
    playtest.addCommand("textfaults", [&](const Arguments&) {
        return Json(playtest.world().system<engine::Ui>().textFaults());
    });
}

}  // namespace

void addInputCommands(Playtest& playtest) {
    addFingerCommands(playtest);
    addPilotCommands(playtest);
    addDesktopCommands(playtest);
    addInterfaceQueries(playtest);
}

}  // namespace playtest
