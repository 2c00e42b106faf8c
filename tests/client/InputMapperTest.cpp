/*
 * Feeds client events to the InputMapper and checks the InputState it fills for the game. The
 * mouse and the fingers both end up as touches plus one pointer, while the wheel and keys set
 * fields of their own. Events add up within a frame, and EndFrame then clears what lasts one frame
 * only, so where a test calls it decides what may still be seen.
 */
#include <gtest/gtest.h>

#include "InputMapper.h"
#include "platform/input/InputState.h"

namespace tw {
namespace {

using Kind = ClientEvent::Kind;

// Mouse and wheel events leave the finger at 0; only the finger kinds pass a number.
ClientEvent At(Kind kind, float x, float y, std::int64_t finger = 0) {
    ClientEvent e;
    e.kind = kind;
    e.position = Vec2(x, y);
    e.finger = finger;
    return e;
}

ClientEvent KeyEvent(Kind kind, ClientEvent::Key key) {
    ClientEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}

class InputMapperTest : public ::testing::Test {
protected:
    void Apply(const ClientEvent& e) { mapper.Apply(e, input); }
    InputMapper mapper;
    InputState input;
};

TEST_F(InputMapperTest, ClickIsPointerAndTouchZeroForOneFrameEach) {
    Apply(At(Kind::MouseDown, 100, 200));
    EXPECT_TRUE(input.pointerDown);
    EXPECT_TRUE(input.pointerHeld);
    EXPECT_EQ(input.pointerPosition, Vec2(100, 200));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.touches[0].fingerId, 0);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
    // Ends the press frame: the down flag and the Began phase give way, while the touch itself
    // lives on.
    input.EndFrame();

    Apply(At(Kind::MouseUp, 100, 200));
    EXPECT_FALSE(input.pointerDown);
    EXPECT_TRUE(input.pointerUp);
    EXPECT_FALSE(input.pointerHeld);
    // The released touch stays for this one frame so that its Ended phase can be seen; the next
    // EndFrame removes it.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
    input.EndFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.pointerUp);
}

TEST_F(InputMapperTest, DragAddsUpMovesWithinAFrame) {
    Apply(At(Kind::MouseDown, 100, 200));
    input.EndFrame();
    Apply(At(Kind::MouseMove, 130, 200));
    Apply(At(Kind::MouseMove, 160, 210));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Moved);
    // The delta spans the whole frame, not the last event: from (100, 200) by way of (130, 200) to
    // (160, 210) makes (60, 10).
    EXPECT_EQ(input.touches[0].deltaPosition, Vec2(60, 10));
    EXPECT_EQ(input.pointerPosition, Vec2(160, 210));
    input.EndFrame();
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touches[0].deltaPosition, Vec2(0, 0));
    // A release carries a position too, so the last stretch from (160, 210) counts as movement of
    // (10, 5).
    Apply(At(Kind::MouseUp, 170, 215));
    EXPECT_TRUE(input.pointerUp);
    EXPECT_EQ(input.touches[0].deltaPosition, Vec2(10, 5));
}

TEST_F(InputMapperTest, PressAndMoveInOneFrameStillBegins) {
    Apply(At(Kind::MouseDown, 10, 10));
    Apply(At(Kind::MouseMove, 20, 10));
    // Began outranks Moved within the frame, or the game would miss the start of the touch; the
    // position still follows.
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches[0].position, Vec2(20, 10));
}

TEST_F(InputMapperTest, HoverMovesThePointerWithoutATouch) {
    Apply(At(Kind::MouseMove, 42, 24));
    EXPECT_EQ(input.pointerPosition, Vec2(42, 24));
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.pointerHeld);
}

TEST_F(InputMapperTest, FingersAreTouchesAndTheFirstDrivesThePointer) {
    Apply(At(Kind::FingerDown, 50, 50, 9001));
    Apply(At(Kind::FingerDown, 300, 300, 77));
    ASSERT_EQ(input.TouchCount(), 2);
    // Device ids such as 9001 and 77 are replaced by small numbers from 1 up, as 0 belongs to the
    // mouse.
    EXPECT_EQ(input.touches[0].fingerId, 1);
    EXPECT_EQ(input.touches[1].fingerId, 2);
    EXPECT_EQ(input.pointerPosition, Vec2(50, 50));
    input.EndFrame();

    Apply(At(Kind::FingerMove, 320, 310, 77));  // pinching with the second finger
    EXPECT_EQ(input.pointerPosition, Vec2(50, 50));
    Apply(At(Kind::MouseDown, 5, 5));  // a mouse press while a finger drives is ignored
    EXPECT_FALSE(input.pointerDown);
    Apply(At(Kind::FingerUp, 55, 50, 9001));
    EXPECT_TRUE(input.pointerUp);
    input.EndFrame();
    ASSERT_EQ(input.TouchCount(), 1);

    Apply(At(Kind::FingerDown, 80, 80, 5));  // the freed number is reused
    // Finger 77 still holds number 2, so the newcomer gets the lowest free one, 1, though it
    // stands last in the list.
    EXPECT_EQ(input.touches.back().fingerId, 1);
}

TEST_F(InputMapperTest, WheelBackKeyAndArrows) {
    ClientEvent wheel = At(Kind::Wheel, 0, 0);
    wheel.wheel = 1.5f;
    Apply(wheel);
    Apply(wheel);
    EXPECT_FLOAT_EQ(input.scrollDelta, 3.0f);
    Apply(KeyEvent(Kind::KeyDown, ClientEvent::Key::Escape));
    Apply(KeyEvent(Kind::KeyUp, ClientEvent::Key::Escape));  // released in the same frame: still seen
    EXPECT_TRUE(input.backKey);
    // Unlike the back key, which lasts one frame, an arrow stays set across EndFrame until its
    // KeyUp.
    Apply(KeyEvent(Kind::KeyDown, ClientEvent::Key::Left));
    input.EndFrame();
    EXPECT_FLOAT_EQ(input.scrollDelta, 0.0f);
    EXPECT_FALSE(input.backKey);
    EXPECT_TRUE(input.arrowLeft);
    Apply(KeyEvent(Kind::KeyUp, ClientEvent::Key::Left));
    EXPECT_FALSE(input.arrowLeft);
}

}  // namespace
}  // namespace tw
