#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Node.h"
#include "engine/scene/Layer.h"

namespace engine {

class FieldReader;

/// What the engine must know of a game: the definition "project" in assets/settings/.
struct Project {
    std::string name;
    std::string firstScene;
    std::vector<std::string> tags;    ///< besides "Untagged"
    std::vector<std::string> layers;  ///< the first is every object's default
    /// Pairs of layers that make neither contacts nor trigger events; each pair is listed once.
    std::map<std::string, std::vector<std::string>> noContact;
    /// Component types that come before (negative) or after (positive) the rest, in every callback.
    std::map<std::string, int, std::less<>> priorities;
    FIELDS(name, firstScene, tags, layers, noContact, priorities)
    void onLoaded(const Node& node, FieldReader& reader) const;

    bool hasTag(std::string_view tag) const;
    /// Throws for an unknown name.
    Layer layerNamed(std::string_view layer) const;
    Layer layerNamed(const Node& name) const;
    /// The layers that `layer` makes contacts with.
    LayerMask contactMask(Layer layer) const;
};

}  // namespace engine
