#pragma once

#include <string_view>

namespace autoplay {

/// How a run ended.
enum class Outcome { Won, Lost, Stopped };

std::string_view nameOf(Outcome outcome);

}  // namespace autoplay
