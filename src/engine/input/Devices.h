#pragma once

#include "engine/input/InputMode.h"

namespace engine {

class Input;

/// The real keyboard, mouse and touch screen. Both need SDL's video subsystem running.
namespace devices {

/// Touch where there is a touch screen, otherwise desktop.
InputMode naturalMode();

/// Feeds `input` with what happened since the last call and applies its cursor lock. Closing the window asks
/// the world's display to quit.
void poll(Input& input);

}  // namespace devices
}  // namespace engine
