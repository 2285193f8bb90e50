#pragma once

namespace engine {

/// Touch: fingers, and the mouse as one of them. Desktop: keys and the mouse, which also clicks the interface
/// while the cursor is free.
enum class InputMode { Touch, Desktop };

}  // namespace engine
