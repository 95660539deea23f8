#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class TextTable;

/// One team picker: cycles through the 32 teams of the cup with its arrows and shows the flag,
/// name and list position of the current pick. Friendly and World Cup team choice share it.
class TeamSelectPanel : public kl::Component {
public:
    static constexpr std::int32_t kTeams = 32;

    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    std::int32_t TeamNum = 0;
    /// The team the picker shows the first time it is shown in a scene.
    std::int32_t m_FirstTeam = 0;
    kl::Text* TeamTitle = nullptr;
    kl::Image* TeamIcon = nullptr;
    kl::Text* TeamCountText = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    const TextTable* m_Texts = nullptr;

    /// Shows team `TeamNum`'s name and flag.
    void UpdateItem();
    void BtnRight();
    void BtnLeft();

    /// The first time the picker is shown in a scene it starts at `m_FirstTeam`.
    void Start() override;
    /// The position counter follows the pick every frame.
    void Update() override;

private:
    /// Pickers work only for a friendly or a World Cup choice.
    bool Active() const;
};

}  // namespace Brivo::Kickline::UI
