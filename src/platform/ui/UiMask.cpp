/*
 * Flags the element's node as clipping; a second mask on it would change nothing.
 */
#include "platform/ui/UiMask.h"

#include "platform/ui/UiNode.h"

namespace tw {

void UiMask::DescribeTo(UiNode& node) { node.mask = true; }

}  // namespace tw
