/*
 * Registers the script commands that play through the controls and those that read the interface
 * back. Each command is a lambda stored in the Playtest: it turns its words into objects or
 * numbers, hands them to Fingers, a Pilot or an engine system, and answers with JSON. Commands
 * that only act answer null. The key and mouse commands run one frame themselves, while walk and
 * aim run as many as the Pilot needs.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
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
    // Only the first entry spells out std::pair; that fixes the element type to which the plain
    // braces after it are converted.
    for (const auto& [usage, action] : {std::pair{"tap OBJ", &Fingers::tap},
                                        {"press OBJ", &Fingers::press},
                                        {"release OBJ", &Fingers::release}}) {
        playtest.addCommand(usage, [&playtest, action](const Arguments& arguments) {
            (playtest.fingers().*action)(playtest.object(arguments.text(0)));
            return Json();
        });
    }
    for (const auto& [usage, action] :
         {std::pair{"stick X Y", &Fingers::stick}, {"swipe DX DY", &Fingers::swipe}}) {
        playtest.addCommand(usage, [&playtest, action](const Arguments& arguments) {
            (playtest.fingers().*action)(pairOf(arguments));
            return Json();
        });
    }
}

void addPilotCommands(Playtest& playtest) {
    playtest.addCommand("walk OBJ", [&](const Arguments& arguments) {
        Pilot(playtest).walk(playtest.object(arguments.text(0)));
        return Json();
    });
    playtest.addCommand("aim OBJ", [&](const Arguments& arguments) {
        Pilot(playtest).aim(playtest.object(arguments.text(0)));
        return Json();
    });
}

void addDesktopCommands(Playtest& playtest) {
    // The lambdas run long after this function returns. They can capture input by reference
    // because it is itself a reference to the system, which therefore has to last as long as the
    // commands.
    auto& input = playtest.world().system<engine::Input>();
    playtest.addCommand("key NAME down|up", [&](const Arguments& arguments) {
        input.setKey(engine::Key(arguments.text(0)), arguments.choice(1, "down", "up"));
        playtest.frames(1);
        return Json();
    });
    playtest.addCommand("mouse DX DY", [&](const Arguments& arguments) {
        input.moveMouse(input.mousePosition(), pairOf(arguments));
        playtest.frames(1);
        return Json();
    });
}

void addInterfaceQueries(Playtest& playtest) {
    playtest.addCommand("text OBJ", [&](const Arguments& arguments) {
        const engine::Object& object = playtest.object(arguments.text(0));
        // A button carries its caption on an object below it, so there the search goes down;
        // elsewhere only the object's own label counts.
        const auto label = object.get<engine::Button>() ? object.getInChildren<engine::Label>()
                                                        : object.get<engine::Label>();
        if (!label) throw Failure(object.path() + " has no label");
        return Json(label->text);
    });
    playtest.addCommand("center OBJ", [&](const Arguments& arguments) {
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
