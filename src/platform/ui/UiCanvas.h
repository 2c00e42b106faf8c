#pragma once

namespace tw {

// The scene's interface tree.
class UiCanvas {};

}  // namespace tw
