#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using engine::Model;
using engine::Renderer;
using engine::Vec3;

Renderer& rendererOf(Playtest& playtest) {
    return playtest.world().system<Renderer>();
}

/// shot FILE.png [X Y Z PITCH YAW]: the frame, as the player sees it or from that pose.
Json shot(Playtest& playtest, const Arguments& arguments) {
    Renderer& renderer = rendererOf(playtest);
    if (arguments.size() <= 1) {
        renderer.capture().savePng(arguments.text(0));
        return {};
    }
    if (!renderer.mainCamera()) throw Failure("the scene has no camera");
    engine::Object& camera = renderer.mainCamera()->object();
    const Vec3 position = camera.localPosition();
    const engine::Quat rotation = camera.localRotation();
    camera.setPose(arguments.vector(1), engine::euler(arguments.number(4), arguments.number(5), 0.0f));
    const engine::Picture picture = renderer.capture();
    camera.setLocalPose(position, rotation);
    picture.savePng(arguments.text(0));
    return {};
}

/// A word names a model or, with a final slash, all those of a subfolder of assets/models/.
std::vector<engine::Asset<Model>> modelsNamed(Playtest& playtest, const Arguments& arguments) {
    engine::Assets& assets = playtest.engine().assets();
    std::vector<engine::Asset<Model>> models;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& word = arguments.text(i);
        const auto names = word.ends_with('/') ? assets.names(Model::kFolder, word.substr(0, word.size() - 1))
                                               : std::vector{word};
        for (const std::string& name : names) models.push_back(assets.load<Model>(name));
    }
    if (models.empty()) throw Failure("no model was named");
    return models;
}

/// Draws each model from each view, and answers with a line on each: its triangles and its size.
Json sheet(Playtest& playtest, const Arguments& arguments, const std::vector<std::optional<Vec3>>& views) {
    std::vector<Renderer::Portrait> portraits;
    Json lines = Json::array();
    for (const auto& model : modelsNamed(playtest, arguments)) {
        const Vec3 size = round(model->mesh().bounds.size() * 100.0f) / 100.0f;
        lines.push_back(engine::concat(portraits.size() + 1, " ", model.name(), ": ",
                                       model->mesh().indices.size() / 3, " triangles, ", size.x, " x ",
                                       size.y, " x ", size.z));
        for (const auto& view : views) portraits.push_back({model, view});
    }
    rendererOf(playtest).contactSheet(portraits).savePng(arguments.text(0));
    return lines;
}

}  // namespace

void addPictureCommands(Playtest& playtest) {
    playtest.addCommand("shot", [&](const Arguments& arguments) { return shot(playtest, arguments); });
    // sheet FILE.png MODEL...: each as its icon shows it.
    playtest.addCommand(
        "sheet", [&](const Arguments& arguments) { return sheet(playtest, arguments, {std::nullopt}); });
    // views FILE.png MODEL...: each from the front (+z), the right (+x), behind, above and two corners.
    playtest.addCommand("views", [&](const Arguments& arguments) {
        return sheet(playtest, arguments,
                     {Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(0, 0, 0), Vec3(90, 0, 0), Vec3(20, 215, 0),
                      Vec3(20, 35, 0)});
    });
}

}  // namespace playtest
