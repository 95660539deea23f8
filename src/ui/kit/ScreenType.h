#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui/kit/ScreenData.h"

namespace Brivo::Kickline::UI {

/// What a layout may name of one component class (a screen, or a piece with behaviour such as
/// the team picker): how to add it with the shared data, its handlers, and the widget fields the
/// layout fills. The class itself holds behaviour only; this is its face towards the layouts.
class ScreenType {
public:
    /// `arg` is the layout's argument for handlers that take one (`BtnCoinPack` with 0).
    using Handler = std::function<void(kl::Component&, int arg)>;
    /// Points field `index` (0 for a plain field) at the widget; throws when the widget lacks
    /// what the field needs.
    using FieldSetter = std::function<void(kl::Component&, std::size_t index, kl::Object&)>;

    struct HandlerInfo {
        Handler call;
        bool takesArgument = false;
    };
    struct FieldInfo {
        FieldSetter set;
        std::size_t count = 1;  // entries of an array field
    };
    /// A boolean the class publishes, by name, for the layout's `shownIf` and `activeIf`.
    using State = std::function<bool(const kl::Component&)>;
    /// A list of sprite names the layout gives the class (backgrounds to switch between).
    struct SpriteListInfo {
        std::function<void(kl::Component&, std::vector<std::string>)> set;
        std::size_t atLeast = 0;
    };

    std::string name;
    std::function<kl::Component&(kl::Object&, const ScreenData&)> add;
    std::map<std::string, HandlerInfo> handlers;
    std::map<std::string, FieldInfo> fields;
    /// Button fields the class wires itself → the handler it attaches, which also names the
    /// control; the layout's button then names no handler.
    std::map<std::string, std::string> attachedButtons;
    std::map<std::string, SpriteListInfo> spriteLists;
    std::map<std::string, State> states;
};

namespace detail {

template <class T>
void Inject(T& c, const ScreenData& d) {
    if constexpr (requires { c.m_Contents; }) c.m_Contents = d.content;
    if constexpr (requires { c.m_Content; }) c.m_Content = d.content;
    if constexpr (requires { c.m_DataStorage; }) c.m_DataStorage = d.profile;
    if constexpr (requires { c.m_LeagueControl; }) c.m_LeagueControl = d.league;
    if constexpr (requires { c.m_Texts; }) c.m_Texts = d.texts;
    if constexpr (requires { c.m_Links; }) c.m_Links = d.links;
    if constexpr (requires { c.m_DebugControls; }) c.m_DebugControls = d.debugControls;
    if constexpr (requires { c.m_AdSettings; }) c.m_AdSettings = d.ads;
    if constexpr (requires { c.m_Settings; }) c.m_Settings = d.settings;
}

/// The widget's component of type W, or the widget object itself for kl::Object.
template <class W>
W* Pick(kl::Object& widget) {
    if constexpr (std::is_same_v<W, kl::Object>)
        return &widget;
    else
        return widget.GetComponent<W>();
}

}  // namespace detail

/// Describes component class T for the layouts:
/// `ScreenTypeOf<MainMenuUI>("MainMenuUI").Handler("BtnExit", &MainMenuUI::BtnExit)
///      .Field("m_Flag", &MainMenuUI::m_Flag).Build()`.
template <class T>
class ScreenTypeOf {
public:
    explicit ScreenTypeOf(std::string name) {
        m_Type.name = std::move(name);
        m_Type.add = [](kl::Object& o, const ScreenData& d) -> kl::Component& {
            T& c = o.AddComponent<T>();
            detail::Inject(c, d);
            return c;
        };
    }

    ScreenTypeOf& Handler(const std::string& name, void (T::*fn)()) {
        m_Type.handlers[name] = {[fn](kl::Component& c, int) { (static_cast<T&>(c).*fn)(); },
                                 false};
        return *this;
    }
    ScreenTypeOf& Handler(const std::string& name, void (T::*fn)(int)) {
        m_Type.handlers[name] = {[fn](kl::Component& c, int arg) { (static_cast<T&>(c).*fn)(arg); },
                                 true};
        return *this;
    }

    template <class W>
    ScreenTypeOf& Field(const std::string& name, W* T::*member) {
        m_Type.fields[name] = {[name, member](kl::Component& c, std::size_t, kl::Object& widget) {
                                   static_cast<T&>(c).*member = Need<W>(widget, name);
                               },
                               1};
        return *this;
    }
    template <class W, std::size_t N>
    ScreenTypeOf& Field(const std::string& name, std::array<W*, N> T::*member) {
        m_Type.fields[name] = {[name, member](kl::Component& c, std::size_t i, kl::Object& widget) {
                                   (static_cast<T&>(c).*member)[i] = Need<W>(widget, name);
                               },
                               N};
        return *this;
    }

    /// A button field whose click the class attaches itself (`handler` names the control).
    template <class W>
    ScreenTypeOf& AttachedButton(const std::string& name, W* T::*member, std::string handler) {
        Field(name, member);
        m_Type.attachedButtons[name] = std::move(handler);
        return *this;
    }

    /// A list of sprite names with at least `atLeast` entries, filled from the layout.
    ScreenTypeOf& Sprites(const std::string& name, std::vector<std::string> T::*member,
                          std::size_t atLeast) {
        m_Type.spriteLists[name] = {[member](kl::Component& c, std::vector<std::string> sprites) {
                                        static_cast<T&>(c).*member = std::move(sprites);
                                    },
                                    atLeast};
        return *this;
    }

    /// A named boolean of the class's state (`twoPlayers`), which the layout's `shownIf` and
    /// `activeIf` may read: `holds(screen)` is asked each frame the screen is shown.
    template <class F>
    ScreenTypeOf& State(const std::string& name, F holds) {
        static_assert(std::is_invocable_r_v<bool, const F&, const T&>,
                      "a state is a test of the class: bool(const T&)");
        m_Type.states[name] = [holds = std::move(holds)](const kl::Component& c) {
            return holds(static_cast<const T&>(c));
        };
        return *this;
    }

    ScreenType Build() const { return m_Type; }

private:
    template <class W>
    static W* Need(kl::Object& widget, const std::string& field) {
        W* w = detail::Pick<W>(widget);
        if (!w)
            throw std::runtime_error("field '" + field + "' needs a widget of another kind than '" +
                                     widget.Name() + "'");
        return w;
    }
    ScreenType m_Type;
};

}  // namespace Brivo::Kickline::UI
