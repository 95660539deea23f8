#pragma once

#include <string>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Context;
class Text;
}  // namespace kl

namespace Brivo::Kickline::UI {

/// The notice for an address nothing here could open (no browser, no viewer on the phone): it
/// shows the address as text for the player to type elsewhere, and OK closes it.
class LinkNoticeMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    kl::Text* m_Address = nullptr;

    /// Opens `url` on the device; when nothing takes it, logs so and shows the notice with it
    /// over the shown screens (when the scene has one).
    static void Open(kl::Context& ctx, const std::string& url);

    void ShowAddress(const std::string& url);
    void BtnOk();
};

}  // namespace Brivo::Kickline::UI
