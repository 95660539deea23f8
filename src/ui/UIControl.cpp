/*
 * Keeps a scene's screens reachable by field name and routes menu commands and the focus ring
 * through the ones that are shown. Declared names resolve to members through two parallel tables;
 * other names live in m_ByName. Update dispatches the frame's commands one by one down Stack, and
 * LateUpdate walks the same order to find the focused control. Stack is rebuilt for each command,
 * so a screen opened by one command can already receive the next in the same frame.
 */
#include "ui/UIControl.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"
#include "presentation/LocalizedText.h"

namespace Brivo::Kickline::UI {

namespace {

using Member = kl::Object* UIControl::*;

// The declared fields' names and members, both made from the one list.
constexpr std::array kNames{
#define KL_UI_SCREEN_NAME(field) std::string_view(#field),
    KL_UI_SCREEN_FIELDS(KL_UI_SCREEN_NAME)
#undef KL_UI_SCREEN_NAME
};
// Expanded from the same list as kNames, so index i is the same field in both; MemberOf relies on
// that pairing.
constexpr std::array kMembers{
#define KL_UI_SCREEN_POINTER(field) Member(&UIControl::field),
    KL_UI_SCREEN_FIELDS(KL_UI_SCREEN_POINTER)
#undef KL_UI_SCREEN_POINTER
};

/// The member called `field`, or null.
Member MemberOf(std::string_view field) {
    for (std::size_t i = 0; i < kMembers.size(); ++i)
        if (kNames[i] == field) return kMembers[i];
    return nullptr;
}

}  // namespace

std::span<const std::string_view> UIControl::DeclaredFields() {
    return kNames;
}

std::vector<kl::Object*> UIControl::Screens() const {
    std::vector<kl::Object*> out;
    out.reserve(kMembers.size() + m_ByName.size());
    for (const Member member : kMembers)
        out.push_back(this->*member);
    for (const auto& [field, screen] : m_ByName)
        out.push_back(screen);
    return out;
}

kl::Object* UIControl::Screen(std::string_view field) const {
    // A declared field is answered from its member even when that is null; the map is not
    // consulted for it.
    if (const Member member = MemberOf(field)) return this->*member;
    const auto it = m_ByName.find(field);
    return it == m_ByName.end() ? nullptr : it->second;
}

// Null resets a declared member but erases a by-name entry, so the map holds no null screens.
// Setting a name again replaces its screen.
void UIControl::SetScreen(std::string_view field, kl::Object* screen) {
    if (const Member member = MemberOf(field))
        this->*member = screen;
    else if (screen)
        m_ByName.insert_or_assign(std::string(field), screen);
    else if (const auto it = m_ByName.find(field); it != m_ByName.end())
        m_ByName.erase(it);
}

void UIControl::Go(kl::Object* from, kl::Object* to) {
    // Hiding comes first, so passing the same screen twice leaves it shown.
    if (from) from->SetActive(false);
    if (to) to->SetActive(true);
}

void UIControl::OnCreated() {
    m_Published = m_Current.Publish(*this);
}

void UIControl::Start() {
    // Hidden canvases too: their screens may be shown later and must take touches then.
    const auto canvases = GetObject().GetComponentsInChildren<kl::Canvas>(true);
    Ctx().log().Write(std::to_string(canvases.size()));
    for (auto* canvas : canvases)
        canvas->camera = m_EventCamera;
}

std::vector<ScreenNavigator*> UIControl::Stack() const {
    std::vector<ScreenNavigator*> stack;
    for (kl::Object* screen : Screens())
        if (screen && screen->ActiveInHierarchy())
            if (auto* navigator = screen->GetComponent<ScreenNavigator>())
                stack.push_back(navigator);
    std::sort(stack.begin(), stack.end(), [](const ScreenNavigator* a, const ScreenNavigator* b) {
        // Both keys descend: (order 5, shown 3), (10, 1), (10, 2) sort to (10, 2), (10, 1), (5,
        // 3).
        if (a->order != b->order) return a->order > b->order;
        return a->ShownNumber() > b->ShownNumber();
    });
    return stack;
}

ScreenNavigator::View UIControl::View() const {
    ScreenNavigator::View view;
    // Without a renderer (tests, a headless run that draws nothing) the usual 16:9 stands in.
    if (const kl::Renderer* renderer = Ctx().renderer()) view.screen = renderer->ScreenSize();
    view.rightToLeft = Ctx().localization().GetText(LocalizedText::LANGUAGE_ALLIGNMENT) == "RTL";
    return view;
}

bool UIControl::Dispatch(const kl::MenuCommand& command) {
    const ScreenNavigator::View view = View();
    for (ScreenNavigator* screen : Stack()) {
        if (screen->Handle(command, view)) return true;
        // Checked after Handle, so a blocking screen gets its own chance at the command before the
        // walk stops.
        if (screen->blocks) return false;
    }
    return false;
}

void UIControl::Update() {
    // A copy: a command's handler may load another scene or change the input.
    const std::vector<kl::MenuCommand> commands = Ctx().input().Menu().commands;
    for (const kl::MenuCommand& command : commands)
        Dispatch(command);
}

void UIControl::LateUpdate() {
    FocusRing* ring = m_FocusRing.Get(GetScene());
    if (!ring) return;
    if (Ctx().input().Menu().focusShown) {
        const ScreenNavigator::View view = View();
        for (ScreenNavigator* screen : Stack()) {
            if (FocusStop* focused = screen->Focused(view)) {
                // A ring already around this frame is left alone; Follow runs only when the focus
                // is on a different frame.
                if (ring->Around() != &focused->Frame()) ring->Follow(focused->Frame());
                return;
            }
            if (screen->blocks) break;
        }
    }
    // Reached when focus is not to be shown, when no screen in the stack has a focused control, or
    // when a blocking screen without one ended the walk.
    ring->Hide();
}

}  // namespace Brivo::Kickline::UI
