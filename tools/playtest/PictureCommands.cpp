#include <chrono>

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

/// The frame, as the player sees it or from that pose.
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

/// Plays and draws N frames, after one to warm up, and answers with their wall-clock
/// milliseconds.
Json drawTime(Playtest& playtest, const Arguments& arguments) {
    using Clock = std::chrono::steady_clock;
    rendererOf(playtest).capture();
    std::vector<double> times(static_cast<std::size_t>(std::max(arguments.number(0), 1.0f)));
    for (double& time : times) {
        const Clock::time_point start = Clock::now();
        playtest.frames(1);
        rendererOf(playtest).capture();
        time = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::ranges::sort(times);
    const auto percentile = [&](std::size_t share) {
        return std::round(times[(times.size() - 1) * share / 100] * 10) / 10;
    };
    return {{"least", percentile(0)},
            {"median", percentile(50)},
            {"p99", percentile(99)},
            {"most", percentile(100)}};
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
    playtest.addCommand("shot FILE.png [X Y Z PITCH YAW]",
                        [&](const Arguments& arguments) { return shot(playtest, arguments); });
    playtest.addCommand("drawtime N",
                        [&](const Arguments& arguments) { return drawTime(playtest, arguments); });
    // Each as its icon shows it.
    playtest.addCommand("sheet FILE.png MODEL...", [&](const Arguments& arguments) {
        return sheet(playtest, arguments, {std::nullopt});
    });
    // Each from the front (+z), the right (+x), behind, above and two corners.
    playtest.addCommand("views FILE.png MODEL...", [&](const Arguments& arguments) {
        return sheet(playtest, arguments,
                     {Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(0, 0, 0), Vec3(90, 0, 0), Vec3(20, 215, 0),
                      Vec3(20, 35, 0)});
    });
}

}  // namespace playtest
