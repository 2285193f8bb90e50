/*
 * Gives each outcome its lowercase word, and a value outside the enum an empty view.
 */
#include "autoplay/Outcome.h"

namespace autoplay {

std::string_view nameOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::Stopped: return "stopped";
    }
    return {};
}

}  // namespace autoplay
