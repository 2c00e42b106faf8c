/*
 * Turns one SDL event into at most one ClientEvent, keeping nothing between calls. Mouse and
 * finger positions reach drawable pixels by different scales, since SDL reports them in different
 * units. An event that is not wanted breaks out of the switch and ends at the shared nullopt.
 */
#include "SdlInput.h"

namespace tw {

namespace {

// Android's back button counts as Escape. None makes the caller drop the key event.
ClientEvent::Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return ClientEvent::Key::Escape;
        case SDLK_LEFT: return ClientEvent::Key::Left;
        case SDLK_RIGHT: return ClientEvent::Key::Right;
        case SDLK_UP: return ClientEvent::Key::Up;
        case SDLK_DOWN: return ClientEvent::Key::Down;
        default: return ClientEvent::Key::None;
    }
}

ClientEvent Make(ClientEvent::Kind kind, Vec2 position) {
    ClientEvent out;
    out.kind = kind;
    out.position = position;
    return out;
}

}  // namespace

std::optional<ClientEvent> TranslateSdlEvent(const SDL_Event& event, float pixelRatio, Vec2 drawableSize) {
    using Kind = ClientEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The same test guards press and release, so another button cannot send a MouseUp
            // without its MouseDown.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 at = Vec2(event.button.x, event.button.y) * pixelRatio;
            return Make(event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, at);
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            return Make(Kind::MouseMove, Vec2(event.motion.x, event.motion.y) * pixelRatio);
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            ClientEvent out = Make(Kind::Wheel, Vec2(0.0f));
            // SDL reverses the sign under natural scrolling; this turns it back, so a flipped 1.5
            // becomes -1.5.
            out.wheel = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            return out;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Kind kind = event.type == SDL_FINGERDOWN   ? Kind::FingerDown
                              : event.type == SDL_FINGERUP ? Kind::FingerUp
                                                           : Kind::FingerMove;
            // A finger at (0.5, 0.25) on a 1080 x 1920 drawable lands at (540, 480).
            ClientEvent out = Make(kind, Vec2(event.tfinger.x, event.tfinger.y) * drawableSize);
            // The id ties a finger's moves and release to its press when several are down.
            out.finger = static_cast<std::int64_t>(event.tfinger.fingerId);
            return out;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key gives one KeyDown, not a stream of them.
            if (event.key.repeat != 0) break;
            const ClientEvent::Key key = KeyOf(event.key.keysym.sym);
            if (key == ClientEvent::Key::None) break;
            ClientEvent out = Make(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, Vec2(0.0f));
            out.key = key;
            return out;
        }
        default: break;
    }
    return std::nullopt;
}

}  // namespace tw
