/*
 * Draws one texture on each GUI pass until the object it sits on destroys itself.
 */
#include "ui/MatchText.h"

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace Brivo::Kickline::UI {

void MatchText::Start() {
    GetObject().Destroy(kLifetime);
}

void MatchText::OnGui() {
    kl::Renderer* renderer = Ctx().renderer();
    if (!renderer) return;
    kl::Gui& gui = renderer->GetGui();
    const kl::Vec2 screen = gui.ScreenSize();
    // Centre minus half the size gives the corner: the defaults on a 1000 by 800 screen start at
    // 250, 300 and measure 500 by 200.
    const kl::Rect box{(Position.x - Size.x / 2.0f) * screen.x,
                       (Position.y - Size.y / 2.0f) * screen.y, Size.x * screen.x,
                       Size.y * screen.y};
    gui.DrawTexture(box, Image);
}

}  // namespace Brivo::Kickline::UI
