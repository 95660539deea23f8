#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Button;
class Image;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class TextTable;

/// Match set-up, the last stop before every match: both teams with their kits, the ball, the
/// pitch and the match length. Every choice goes straight into the profile, and everything shown
/// is redrawn from the profile and the catalogue each frame.
class MatchItemsMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    static constexpr std::int32_t kLastBall = 1;
    static constexpr std::int32_t kLastField = 1;
    static constexpr std::int32_t kShortestMatch = 3;
    static constexpr std::int32_t kLongestMatch = 6;

    std::array<kl::Image*, 2> TeamLogos{};
    kl::Image* m_Ball = nullptr;
    kl::Image* m_Field = nullptr;
    kl::Button* m_DecTime = nullptr;
    kl::Button* m_IncTime = nullptr;
    kl::Text* m_MatchTime = nullptr;
    kl::Button* m_PreBall = nullptr;
    kl::Button* m_NextBall = nullptr;
    kl::Button* m_PreField = nullptr;
    kl::Button* m_NextField = nullptr;
    kl::Text* PlayerTeamTitle = nullptr;
    kl::Text* OpponentTeamTitle = nullptr;
    kl::Image* m_DailyMatchTitle = nullptr;
    kl::Button* m_FirstTeamKit = nullptr;
    kl::Button* m_SecondTeamKit = nullptr;
    kl::Image* m_TeamLogosBackground = nullptr;
    kl::Image* m_BackgroundField = nullptr;
    kl::Image* m_Cup = nullptr;
    /// Pictures behind the flags, by match type (at least 4).
    std::vector<std::string> m_Backgrounds;
    /// Pictures behind the whole screen, by match type (at least 5).
    std::vector<std::string> m_FieldBackgrounds;
    /// The computer's level, shown easiest to hardest, and who plays side 2.
    kl::Text* m_Level = nullptr;
    kl::Button* m_PreLevel = nullptr;
    kl::Button* m_NextLevel = nullptr;
    kl::Text* m_Players = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    const TextTable* m_Texts = nullptr;

    // The arrows: attached to their buttons by the screen itself when first shown.
    void NextBall();
    void PreBall();
    void NextField();
    void PreField();
    void IncTime();
    void DecTime();
    /// One level easier / harder (easy, normal, hard), saved at once.
    void PreLevel();
    void NextLevel();

    /// "1 player" and "2 players" swap: side 2 steered by the computer or by a second person
    /// on this device; saved at once.
    void BtnPlayers();

    void BtnFirstTeamKit();
    void BtnSecondTeamKit();
    void BtnBack();
    void BtnNext();
    void BtnAddCoin();

    /// First show in this scene: kit-0 swatches, the saved profile reloaded, ball 0, pitch 0,
    /// the arrows wired, three minutes.
    void OnCreated() override;
    /// After the updates, so it shows what this frame made of the profile.
    void LateUpdate() override;

private:
    void Refresh();
    void ShowBackgrounds(std::int32_t matchType);
};

}  // namespace Brivo::Kickline::UI
