/*
 * Registers MoveProdWithTester with the animator by name; when called, it attaches the body to the
 * tester at the body's own current position.
 */
#include "factory/Stand_P8_Controller.h"

#include "platform/anim/Animator.h"

namespace tw {

void Stand_P8_Controller::BindOperations(Animator& animator) {
    Bind<Stand_P8_Controller>(animator,
                              {{"MoveProdWithTester", &Stand_P8_Controller::MoveProdWithTester}});
}

void Stand_P8_Controller::MoveProdWithTester() {
    const Ref<GameObject> body = Body();
    if (body) AttachAt(body.Get(), tester, body->transform().Position());
}

}  // namespace tw
