/*
 * Tints the row after the frame's updates, so a highlight set during Update shows in the same
 * frame.
 */
#include "ui/RowData.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Brivo::Kickline::UI {

void RowData::LateUpdate() {
    // A row given fewer than two colours keeps whatever tint it has.
    if (!m_Background || m_BackgroundColors.size() < 2) return;
    // Written again each frame, so a colour set on the image from elsewhere lasts only until the
    // next LateUpdate.
    m_Background->color = m_BackgroundColors[m_Highlighted ? 1 : 0];
}

ScreenType RowData::Type() {
    using T = RowData;
    return ScreenTypeOf<T>("RowData")
        .Field("Text_TeamName", &T::Text_TeamName)
        .Field("Text_TeamScore", &T::Text_TeamScore)
        .Field("Text_TeamWin", &T::Text_TeamWin)
        .Field("Text_TeamGoals", &T::Text_TeamGoals)
        .Field("Text_TeamLosses", &T::Text_TeamLosses)
        .Field("m_Background", &T::m_Background)
        .Build();
}

}  // namespace Brivo::Kickline::UI
