#pragma once

// Private to the render folder.

#include <functional>

namespace engine {

/// A driver compiles a shader's machine code when it first draws with it in each state, one shader after
/// another on the thread that draws; for a software rasteriser that kept the first picture waiting for more
/// than a second. So `draw` is first run with its draws noted rather than made, and the driver compiles for
/// them on contexts of their own, a thread for each core; the real picture then finds the code in the
/// driver's shader cache. Where that cache holds it already, this thread alone runs through them. Needs a
/// current context made through SDL.
void compileAhead(const std::function<void()>& draw);

}  // namespace engine
