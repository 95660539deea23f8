#include "ui/CoinPanel.h"

#include <string>

#include "catalog/DataStorage.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Brivo::Kickline::UI {

void CoinPanel::LateUpdate() {
    if (CoinCountText && m_DataStorage) CoinCountText->text = std::to_string(m_DataStorage->Coin);
}

ScreenType CoinPanel::Type() {
    return ScreenTypeOf<CoinPanel>("CoinPanel")
        .Field("CoinCountText", &CoinPanel::CoinCountText)
        .Build();
}

}  // namespace Brivo::Kickline::UI
