/*
 * Ties a component's enabled state to its registration with the scene's canvas, which collects its
 * tree from the registered components.
 */
#include "platform/ui/UiComponent.h"

#include "platform/scene/Scene.h"
#include "platform/ui/UiCanvas.h"

namespace tw {

UiCanvas& UiComponent::canvas() const { return scene().ui(); }

void UiComponent::OnEnable() { canvas().Register(*this); }

void UiComponent::OnDisable() { canvas().Unregister(*this); }

}  // namespace tw
