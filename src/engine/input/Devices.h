#pragma once

#include "engine/input/InputMode.h"

namespace engine {

class Input;

/// The real keyboard, mouse and touch screen. Both need SDL's video subsystem running.
namespace devices {

/// Touch where there is a touch screen, otherwise desktop.
InputMode naturalMode();

/// Feeds `input` with what happened since the last call and applies its cursor lock. Resizing and closing the
/// window go to the world's display.
void poll(Input& input);

}  // namespace devices
}  // namespace engine
