/*
 * Answers from the present canvas groups and listeners at each call, so changes to them count at
 * once.
 */
#include "Engine/Input/PointerHandler.h"

#include "Engine/Ui/Canvas.h"

namespace Brindle {

bool PointerHandler::IsInteractable() const {
    return CanvasGroup::Combined(&Object()).IsInteractable;
}

bool PointerArea::WantsDrags() const {
    return OnBeginDrag.HasListeners() || OnDrag.HasListeners() || OnEndDrag.HasListeners();
}

} // namespace Brindle
