/*
 * Records the graphic in its element's node, in place of one set there before.
 */
#include "platform/ui/UiGraphic.h"

#include "platform/ui/UiNode.h"

namespace tw {

void UiGraphic::DescribeTo(UiNode& node) { node.graphic = this; }

}  // namespace tw
