#pragma once
// Turns client events into the engine's InputState.
//
// The left mouse button is the primary pointer and also touch 0, so touch
// gestures (drag to pan) work with a mouse. Touch-screen fingers become
// touches 1, 2, ... (the smallest free number); the first finger down while
// no mouse button is held also drives the primary pointer. A touch that began
// this frame keeps its Began phase even if it moved before the frame ran.
#include <cstdint>
#include <vector>

#include "ClientEvent.h"

namespace tw {

class InputState;
struct Touch;

class InputMapper {
public:
    void Apply(const ClientEvent& event, InputState& input);

private:
    struct Finger {
        std::int64_t finger;
        int touchId;
    };
    static constexpr int kMouseTouch = 0;

    void Press(int touchId, Vec2 position, InputState& input);
    void Move(int touchId, Vec2 position, InputState& input);
    void Release(int touchId, Vec2 position, InputState& input);
    static Touch* FindTouch(int touchId, InputState& input);
    void FingerDown(const ClientEvent& event, InputState& input);
    void FingerUp(const ClientEvent& event, InputState& input);
    int TouchIdOf(std::int64_t finger) const;
    static void Key(const ClientEvent& event, InputState& input);

    std::vector<Finger> fingers_;
    int pointerTouch_ = -1;  // which touch drives the primary pointer; -1 none
};

}  // namespace tw
