/*
 * Hides the object's sprite on start through the helper shared with InvisibleAtStart.
 */
#include "presentation/InvisibaleAtStart.h"

#include "presentation/InvisibleAtStart.h"

void InvisibaleAtStart::Start() {
    InvisibleAtStart::HideRenderer(GetObject());
}
