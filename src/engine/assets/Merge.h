#pragma once

#include "engine/assets/Node.h"

namespace engine {

/// Lays `overrides` over `base`: maps merge key by key and anything else is replaced. A removal that finds
/// nothing to remove stays, since it may be meant for a base further down.
Node merge(const Node& base, const Node& overrides);

/// Merges the entries of an object's `at` into the descendants they name. Those that name none stay too.
Node applyAt(const Node& object);

/// Clears away the leftover removals; a leftover `at` entry is an error.
Node finish(const Node& definition, bool describesObjects);

}  // namespace engine
