/*
 * Clears the visible flag of the object's SpriteRenderer on start; an object without one is left
 * unchanged.
 */
#include "presentation/InvisibleAtStart.h"

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

void InvisibleAtStart::Start() {
    HideRenderer(GetObject());
}

void InvisibleAtStart::HideRenderer(kl::Object& object) {
    if (auto* sprite = object.GetComponent<kl::SpriteRenderer>()) sprite->visible = false;
}
