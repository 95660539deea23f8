/*
 * Shows tutorial pages one at a time and leaves for the main menu after the last. Pointer input
 * polled in Update and menu commands both end in Turn, but only the pointer path waits out the
 * guard time. EnableTutorial restamps TutorialStartTime for each page, so a held finger turns one
 * page per guard period instead of one per frame.
 */
#include "ui/TutorialUI.h"

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "ui/MenuSound.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

// Counts up to the first null entry, so pages must be filled without gaps: {a, b, null, d} gives
// 2.
int TutorialUI::PageCount() const {
    int n = 0;
    while (n < static_cast<int>(kMaxPages) && m_Tutorials[static_cast<std::size_t>(n)])
        ++n;
    return n;
}

void TutorialUI::OnEnabled() {
    EnableTutorial(0);
}

void TutorialUI::HideAll() {
    for (kl::Image* page : m_Tutorials)
        if (page) page->GetObject().SetActive(false);
}

void TutorialUI::EnableTutorial(int num) {
    TutorialStartTime = static_cast<float>(Ctx().time().time);
    m_TutorialNum = num;
    HideAll();
    if (num >= 0 && num < PageCount())
        m_Tutorials[static_cast<std::size_t>(num)]->GetObject().SetActive(true);
}

void TutorialUI::DisableAllTutorials() {
    TutorialStartTime = static_cast<float>(Ctx().time().time);
    m_TutorialNum = -1;
    HideAll();
}

void TutorialUI::Update() {
    const kl::Input& in = Ctx().input();
    if (in.Touches().empty() && !in.GetMouseButton()) return;
    // A touch in a page's first second does nothing: the press that opened it, a finger held.
    if (Ctx().time().time <= TutorialStartTime + kGuardSeconds) return;
    Turn();
}

bool TutorialUI::OnMenuCommand(const kl::MenuCommand& command) {
    using kl::MenuAction;
    const MenuAction a = command.action;
    if (a != MenuAction::Press && a != MenuAction::Right && a != MenuAction::Down &&
        a != MenuAction::Next)
        return false;
    Turn();
    return true;
}

void TutorialUI::Turn() {
    // With three pages, 0 and 1 advance and 2 falls through to the menu. With no pages the limit
    // is -1, so page number 0 leaves at once.
    if (m_TutorialNum < PageCount() - 1) {
        EnableTutorial(m_TutorialNum + 1);
        return;
    }
    UIControl* ui = UIControl::Current();
    if (!ui) return;
    UIControl::Go(ui->m_TutorialUI, ui->m_MainMenuUI);
}

void TutorialUI::BtnBack() {
    PlayMenuSound("Click");
    UIControl* ui = UIControl::Current();
    if (!ui) return;
    UIControl::Go(ui->m_TutorialUI, ui->m_MainMenuUI);
}

ScreenType TutorialUI::Type() {
    return ScreenTypeOf<TutorialUI>("TutorialUI")
        .Handler("BtnBack", &TutorialUI::BtnBack)
        .Field("m_Tutorials", &TutorialUI::m_Tutorials)
        .Build();
}

}  // namespace Brivo::Kickline::UI
