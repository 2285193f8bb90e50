#pragma once

// Private to the render folder.

#include <functional>

namespace engine {

/// A driver compiles a shader's machine code when it first draws with it in each state, one shader after
/// another on the thread that draws; for a software rasteriser that kept the first picture waiting for more
/// than a second. So `draw` is first run with its draws noted rather than made, and meanwhile a helper
/// thread, with a context of its own, has the driver compile for each shape as it is noted. Once the noting
/// is done this thread joins in, and so does one for each further core unless the driver's cache held the
/// first shape already. The real picture then finds the code in that cache. Needs a current context made
/// through SDL.
void compileAhead(const std::function<void()>& draw);

}  // namespace engine
