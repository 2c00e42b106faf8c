/*
 * Turns mouse, finger, wheel and key events into the InputState that the game reads. Every press
 * becomes a touch, and the first one down also drives the single pointer until it is released;
 * pointerTouch_ holds that touch's id, or a negative number when there is none. Fingers get small
 * ids through fingers_, which lasts from finger down to finger up. Several events may be applied
 * to the same InputState, so movement and wheel add up instead of overwriting.
 */
#include "InputMapper.h"

#include <algorithm>

#include "platform/input/InputState.h"

namespace tw {

void InputMapper::Apply(const ClientEvent& event, InputState& input) {
    using Kind = ClientEvent::Kind;
    switch (event.kind) {
        case Kind::MouseDown:
            // A mouse press is ignored while any touch holds the pointer.
            if (pointerTouch_ >= 0) return;
            Press(kMouseTouch, event.position, input);
            return;
        case Kind::MouseMove:
            // With nothing pressed the mouse still moves the pointer, for hovering; during a
            // finger's press its moves are dropped.
            if (pointerTouch_ < 0) input.MovePointer(event.position);
            if (pointerTouch_ == kMouseTouch) Move(kMouseTouch, event.position, input);
            return;
        case Kind::MouseUp:
            if (pointerTouch_ == kMouseTouch) Release(kMouseTouch, event.position, input);
            return;
        case Kind::FingerDown: FingerDown(event, input); return;
        case Kind::FingerMove: {
            const int id = TouchIdOf(event.finger);
            if (id >= 0) Move(id, event.position, input);
            return;
        }
        case Kind::FingerUp: FingerUp(event, input); return;
        case Kind::Wheel: input.scrollDelta += event.wheel; return;
        case Kind::KeyDown:
        case Kind::KeyUp: Key(event, input); return;
    }
}

void InputMapper::Press(int touchId, Vec2 position, InputState& input) {
    // Release only marks a touch as Ended, so one with this id may still be in the list; removing
    // it keeps ids unique for FindTouch.
    std::erase_if(input.touches, [&](const Touch& t) { return t.fingerId == touchId; });
    input.touches.push_back(Touch{touchId, position, Vec2(0.0f), TouchPhase::Began});
    // Later fingers are touches only. When the pointer's finger lifts, those still down do not
    // inherit the pointer; the next press takes it.
    if (pointerTouch_ < 0) {
        pointerTouch_ = touchId;
        input.PressPointer(position);
    }
}

Touch* InputMapper::FindTouch(int touchId, InputState& input) {
    for (Touch& t : input.touches) {
        if (t.fingerId == touchId) return &t;
    }
    return nullptr;
}

void InputMapper::Move(int touchId, Vec2 position, InputState& input) {
    Touch* touch = FindTouch(touchId, input);
    if (touch == nullptr || touch->phase == TouchPhase::Ended) return;
    // Moves from 10 to 14 and on to 20 leave a delta of 10.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // A touch that began and moved before being read stays Began, so the press is not missed.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    if (touchId == pointerTouch_) input.MovePointer(position);
}

void InputMapper::Release(int touchId, Vec2 position, InputState& input) {
    if (Touch* touch = FindTouch(touchId, input)) {
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Ended;
    }
    // Outside the lookup above, so the pointer is let go even when its touch is no longer in the
    // list.
    if (touchId == pointerTouch_) {
        input.ReleasePointer(position);
        pointerTouch_ = -1;
    }
}

void InputMapper::FingerDown(const ClientEvent& event, InputState& input) {
    if (TouchIdOf(event.finger) >= 0) return;
    // Takes the lowest free id from 1 up: with 1 and 2 down, lifting 1 gives the next finger 1
    // again.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.touchId == id; })) ++id;
    fingers_.push_back(Finger{event.finger, id});
    Press(id, event.position, input);
}

void InputMapper::FingerUp(const ClientEvent& event, InputState& input) {
    const int id = TouchIdOf(event.finger);
    // A finger whose press was never seen has no id, and its release is ignored.
    if (id < 0) return;
    Release(id, event.position, input);
    std::erase_if(fingers_, [&](const Finger& f) { return f.finger == event.finger; });
}

int InputMapper::TouchIdOf(std::int64_t finger) const {
    for (const Finger& f : fingers_) {
        if (f.finger == finger) return f.touchId;
    }
    return -1;
}

void InputMapper::Key(const ClientEvent& event, InputState& input) {
    const bool down = event.kind == ClientEvent::Kind::KeyDown;
    switch (event.key) {
        // Key up does not clear this one, so a tap that starts and ends between two reads still
        // counts. The arrows instead follow whether the key is held.
        case ClientEvent::Key::Escape: input.backKey = input.backKey || down; return;
        case ClientEvent::Key::Left: input.arrowLeft = down; return;
        case ClientEvent::Key::Right: input.arrowRight = down; return;
        case ClientEvent::Key::Up: input.arrowUp = down; return;
        case ClientEvent::Key::Down: input.arrowDown = down; return;
        case ClientEvent::Key::None: return;
    }
}

}  // namespace tw
