/*
 * Translates SDL events into calls on Input, which queues most of them for its next frame. poll()
 * drains SDL's queue and feed() picks the translation by event type. Mouse buttons act as keys in
 * desktop mode, while in touch mode the left button acts as one more finger. Points are turned
 * from SDL's downward y to an upward one, measured against the display size that window events
 * keep up to date.
 */
#include "engine/input/Devices.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace engine::devices {
namespace {

/// SDL numbers real fingers from 0.
constexpr std::int64_t kMouseFinger = -1;

// In a window 720 high, SDL's top row 0 becomes 719 and its bottom row 719 becomes 0.
Vec2 mousePoint(const Input& input, int x, int y) {
    return {x, input.screenSize().y - 1 - y};
}

Key keyOfButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::mouseButton(1);
        case SDL_BUTTON_RIGHT: return Key::mouseButton(2);
        case SDL_BUTTON_MIDDLE: return Key::mouseButton(3);
        default: return {};
    }
}

void feed(Input& input, const SDL_TouchFingerEvent& finger) {
    // Trackpads report fingers as well, but those do not point at places on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window, so they are scaled to pixels.
    const Vec2 point = Vec2(finger.x, 1.0f - finger.y) * Vec2(input.screenSize());
    switch (finger.type) {
        case SDL_FINGERDOWN: return input.fingerDown(finger.fingerId, point);
        case SDL_FINGERMOTION: return input.fingerMove(finger.fingerId, point);
        default: return input.fingerUp(finger.fingerId);
    }
}

void feed(Input& input, const SDL_MouseMotionEvent& motion) {
    // SDL also reports touches as mouse events; without this test a tap would count twice.
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 point = mousePoint(input, motion.x, motion.y);
    input.moveMouse(point, Vec2(motion.xrel, -motion.yrel));
    // Sent even with no button down; Input ignores moves of a finger that never went down.
    if (input.isTouchMode()) input.fingerMove(kMouseFinger, point);
}

void feed(Input& input, const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 point = mousePoint(input, button.x, button.y);
    const bool down = button.state == SDL_PRESSED;
    if (input.isDesktopMode()) {
        // Queued ahead of the key, so that the press is seen at the point of the click. The
        // movement is zero because motion events already carry it.
        input.moveMouse(point, Vec2(0.0f));
        input.setKey(keyOfButton(button.button), down);
    } else if (button.button == SDL_BUTTON_LEFT) {
        down ? input.fingerDown(kMouseFinger, point) : input.fingerUp(kMouseFinger);
    }
}

void feed(Input& input, const SDL_WindowEvent& window) {
    // Releases may go unreported while another window has the focus, and keys would stay held.
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.releaseAll();
    // Here and not once a frame, since the clicks that follow are measured against it.
    if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        input.world().display().size = {window.data1, window.data2};
}

void feed(Input& input, const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return feed(input, event.tfinger);
        case SDL_MOUSEMOTION: return feed(input, event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return feed(input, event.button);
        case SDL_MOUSEWHEEL: return input.turnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return input.setKey(Key::fromScancode(event.key.keysym.scancode), event.key.state == SDL_PRESSED);
        case SDL_WINDOWEVENT: return feed(input, event.window);
        case SDL_QUIT: input.world().display().quitRequested = true; return;
        default: return;
    }
}

}  // namespace

InputMode naturalMode() {
    // One direct touch device among several is enough.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return InputMode::Touch;
    }
    return InputMode::Desktop;
}

void poll(Input& input) {
    // A lock changed by the game takes effect here, at the next poll.
    SDL_SetRelativeMouseMode(input.isCursorLocked() ? SDL_TRUE : SDL_FALSE);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) feed(input, event);
}

}  // namespace engine::devices
