/*
 * Switches an object on or off and has its layout element ignored to match, keeping the element
 * found or added for later calls.
 */
#include "toolkit/UI/layout/DisablableLayoutElement.h"

namespace VelmarTools::UI {

void DisablableLayoutElement::SetShown(bool shown, Node& layoutObject, const Ref<Node>& shownObject,
                                       Ref<LayoutElement>& element) {
    if (shownObject) shownObject->SetActive(shown);
    if (!element) element = layoutObject.GetOrAdd<LayoutElement>();
    element->setIgnoreLayout(!shown);
}

}  // namespace VelmarTools::UI
