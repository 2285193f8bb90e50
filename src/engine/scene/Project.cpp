/*
 * Checks the project's settings once they are loaded and turns layer names into indices and
 * contact masks. A layer's index is its place in `layers`, so reordering that list renumbers them.
 */
#include "engine/scene/Project.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Object.h"
#include "engine/scene/Text.h"

namespace engine {

void Project::onLoaded(const Node& node, FieldReader& /*reader*/) const {
    if (layers.empty() || layers.size() > kMaxLayers)
        node.at("layers").fail(concat("expected 1 to ", kMaxLayers, " layers"));
    // The indices found here are dropped: this pass only makes an unknown name fail at load, with
    // its node, rather than later in contactMask().
    if (const Node* pairs = node.find("noContact")) {
        for (const auto& [first, others] : pairs->entries()) {
            layerNamed(Node::scalar(first, others.source()));
            for (const Node& other : others.items()) layerNamed(other);
        }
    }
}

bool Project::hasTag(std::string_view tag) const {
    return tag == kUntagged || std::ranges::find(tags, tag) != tags.end();
}

Layer Project::layerNamed(std::string_view layer) const {
    const auto found = std::ranges::find(layers, layer);
    if (found == layers.end()) throw std::invalid_argument(concat("unknown layer \"", layer, "\""));
    return static_cast<Layer>(found - layers.begin());
}

Layer Project::layerNamed(const Node& name) const {
    if (std::ranges::find(layers, name.text()) == layers.end())
        name.fail(concat("unknown layer \"", name.text(), "\""));
    return layerNamed(name.text());
}

// Starts from nothing ignored and inverts at the end. Each pair counts both ways: if layers 0 and
// 2 are listed, layer 0 gets every bit but 4, and layer 2 every bit but 1.
LayerMask Project::contactMask(Layer layer) const {
    LayerMask ignored;
    for (const auto& [name, others] : noContact) {
        const Layer first = layerNamed(name);
        for (const std::string& other : others) {
            const Layer second = layerNamed(other);
            if (first == layer) ignored = ignored | LayerMask::of(second);
            if (second == layer) ignored = ignored | LayerMask::of(first);
        }
    }
    return ~ignored;
}

}  // namespace engine
