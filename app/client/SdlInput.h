#pragma once
// SDL events -> ClientEvent, in drawable pixels.
#include <SDL.h>

#include <optional>

#include "ClientEvent.h"

namespace tw {

// `pixelRatio` turns window points into drawable pixels; touch positions come
// normalised and are scaled by `drawableSize`. Mouse events that SDL made up
// from touches are dropped: the fingers arrive on their own.
std::optional<ClientEvent> TranslateSdlEvent(const SDL_Event& event, float pixelRatio, Vec2 drawableSize);

}  // namespace tw
