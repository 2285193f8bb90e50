#pragma once

#include <vector>

#include "engine/assets/Node.h"

namespace engine {

/// The rows of a table in any of its forms (see Assets), each as a map, that meet the conditions of a
/// `where`.
std::vector<Node> rowsOf(const Node& table, const Node& conditions);

}  // namespace engine
