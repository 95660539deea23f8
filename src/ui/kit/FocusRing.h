#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {
class Object;
class Scene;
}  // namespace kl

namespace Brivo::Kickline::UI {

/// The ring around the focused control: a band of the theme's "focus" colour edged on both
/// sides with "focus_edge", so it reads on a dark panel and on a gold button alike. It is laid
/// over the control as the control's last child, so it follows the control's slides, growth
/// and pulse and is drawn over it; pointers pass through it.
class FocusRing : public kl::Component {
public:
    /// Builds the ring, hidden, under `home` (the screen registry's object).
    static FocusRing& Build(kl::Scene& scene, kl::Object& home, kl::Color band, kl::Color edge);

    /// Shows the ring around `control`.
    void Follow(kl::Object& control);
    /// Hides the ring and takes it home.
    void Hide();
    /// The control the ring is around, or null while hidden.
    kl::Object* Around() const;

private:
    kl::Object* m_Home = nullptr;
};

}  // namespace Brivo::Kickline::UI
