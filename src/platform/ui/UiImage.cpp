/*
 * Limits the fill when it is read, so a fillAmount of 1.3 still shows as 1.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>

namespace tw {

float UiImage::VisibleFill() const {
    return fillMethod == UiFillMethod::None ? 1.0f : std::clamp(fillAmount, 0.0f, 1.0f);
}

}  // namespace tw
