/*
 * Animates a coin balance. LateUpdate compares the profile's balance with the target m_To, starts
 * a new count when they differ, and writes the value Counted gives for the time passed. OnEnabled
 * clears m_Counting, which makes the next LateUpdate take the balance as it stands.
 */
#include "ui/CoinPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "ui/MenuSound.h"

namespace Brivo::Kickline::UI {

// From 100 to 150 at 0.3 s, t is 0.5 and eased 0.75, so 137.5 is rounded to 138. Times outside the
// count are clamped to its ends.
std::int32_t CoinPanel::Counted(std::int32_t from, std::int32_t to, double elapsed) {
    const double t = std::clamp(elapsed / kCountSeconds, 0.0, 1.0);
    // Fast at first, settling on the new value.
    const double eased = 1.0 - (1.0 - t) * (1.0 - t);
    const double value = from + (static_cast<double>(to) - from) * eased;
    return t >= 1.0 ? to : static_cast<std::int32_t>(std::llround(value));
}

int CoinPanel::ScreenOrder() const {
    // The nearest canvas at or above this object decides; with none the order is 0.
    for (const kl::Object* o = &GetObject(); o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<kl::Canvas>()) return canvas->sortOrder;
    return 0;
}

bool CoinPanel::Topmost() const {
    const int mine = ScreenOrder();
    for (const CoinPanel* other : GetScene().FindComponents<CoinPanel>(false))
        if (other != this && other->ScreenOrder() > mine) return false;
    return true;
}

void CoinPanel::LateUpdate() {
    if (!CoinCountText || !m_DataStorage) return;
    const std::int32_t balance = m_DataStorage->Coin;
    // Equal ends and a finished clock mean no count and no sound on the first frame shown.
    if (!m_Counting) {
        m_From = m_To = balance;
        m_Elapsed = kCountSeconds;
        m_Counting = true;
    }
    if (balance != m_To) {
        // Taken before the ends change, so a change in the middle of a count goes on from the
        // number on display instead of jumping.
        const std::int32_t shown = Counted(m_From, m_To, m_Elapsed);
        if (balance > m_To && Topmost()) PlayMenuSound("Coin");
        m_From = shown;
        m_To = balance;
        m_Elapsed = 0.0;
    }
    // Real time: the count runs on while the game is paused.
    const bool counting = m_Elapsed < kCountSeconds;
    // Since counting was read before this step, the frame that passes the end still asks for a
    // redraw.
    m_Elapsed += Ctx().time().unscaledDeltaTime;
    CoinCountText->text = Ctx().localization().Number(Counted(m_From, m_To, m_Elapsed));
    if (counting) Ctx().RequestRedraw();  // a still menu would not show the count otherwise
}

ScreenType CoinPanel::Type() {
    return ScreenTypeOf<CoinPanel>("CoinPanel")
        .Field("CoinCountText", &CoinPanel::CoinCountText)
        .Build();
}

}  // namespace Brivo::Kickline::UI
