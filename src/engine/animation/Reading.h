#pragma once

// Private to the animation folder: what its two asset formats have in common.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Codec.h"

namespace engine {

/// Reads a map into variables, one for each of the comma-separated keys. Any other key is an error.
template <class... Types>
void readInto(const Node& map, FieldReader& reader, std::string_view keys, Types&... values) {
    detail::FieldCollector collector;
    collector(keys, values...);
    reader.readFields(map, collector.fields);
}

/// A number that stands as the key of `value`.
inline float numberInKey(const std::string& key, const Node& value) {
    return Node::scalar(key, value.source()).asFloat();
}

}  // namespace engine
