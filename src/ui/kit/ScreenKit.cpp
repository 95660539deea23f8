#include "ui/kit/ScreenKit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/core/AssetFile.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/localization/LanguageCode.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "presentation/LocalizedNumber.h"
#include "presentation/LocalizedText.h"
#include "ui/UIControl.h"
#include "ui/kit/BackControl.h"
#include "ui/kit/FocusRing.h"
#include "ui/kit/FocusStop.h"
#include "ui/kit/LayoutMirror.h"
#include "ui/kit/LayoutMotion.h"
#include "ui/kit/ScreenConditions.h"
#include "ui/kit/ScreenNavigator.h"

namespace Brivo::Kickline::UI {
namespace {

using nlohmann::json;

// The theme's colours of the focus ring: its band and the edges either side.
constexpr const char* kFocusColor = "focus";
constexpr const char* kFocusEdgeColor = "focus_edge";

// The fallback covers an absent key alone; a present value must be exactly two numbers. The
// message carries no location, since Node adds the file and path when it catches the exception.
kl::Vec2 Vec(const json& node, const char* key, kl::Vec2 fallback) {
    // One look-up per key: every match builds its screens anew, and the look-ups are most of
    // the walk.
    const auto it = node.find(key);
    if (it == node.end()) return fallback;
    const json& v = *it;
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw std::runtime_error(std::string("'") + key + "' must be [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

// A present key that is not a string throws, null included, so a mistyped value is not mistaken
// for a missing one.
std::string Str(const json& node, const char* key, const std::string& fallback = {}) {
    const auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_string()) throw std::runtime_error(std::string("'") + key + "' must be a string");
    return it->get<std::string>();
}

// Str gives an empty string when `align` is absent, which is why empty counts as center here.
kl::TextAnchor Align(const std::string& a) {
    if (a.empty() || a == "center") return kl::TextAnchor::MiddleCenter;
    if (a == "left") return kl::TextAnchor::MiddleLeft;
    if (a == "right") return kl::TextAnchor::MiddleRight;
    throw std::runtime_error("'align' is left, center or right, not '" + a + "'");
}

/// What a node's `mirror` says: absent (mirrored with its parent), true, false (it and all
/// inside it keep their sides) or "inside" (it keeps its place, what it holds mirrors in it).
enum class Mirroring { Unsaid, Yes, No, Inside };

Mirroring MirroringOf(const json& node) {
    const auto it = node.find("mirror");
    if (it == node.end()) return Mirroring::Unsaid;
    if (it->is_boolean()) return it->get<bool>() ? Mirroring::Yes : Mirroring::No;
    if (it->is_string() && it->get<std::string>() == "inside") return Mirroring::Inside;
    throw std::runtime_error("'mirror' is true, false or \"inside\"");
}

/// A registry field's name as the class would declare it: `m_` and letters, digits or `_`.
bool FieldName(const std::string& name) {
    if (name.size() < 3 || name.rfind("m_", 0) != 0) return false;
    return std::all_of(name.begin() + 2, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

/// The letters to put in, leave out or change (case aside) to make `b` of `a`.
std::size_t Edits(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                               diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

/// "TeamLogos[1]" → ("TeamLogos", 1).
std::pair<std::string, std::size_t> FieldRef(const std::string& bind) {
    const auto open = bind.find('[');
    if (open == std::string::npos) return {bind, 0};
    if (bind.back() != ']') throw std::runtime_error("bind '" + bind + "' is not field[index]");
    // For "TeamLogos[1]" the bracket is at 9 and the length is 12, so one character is taken from
    // position 10. A bind without brackets gets index 0, which makes "TeamLogos" and
    // "TeamLogos[0]" the same entry.
    return {bind.substr(0, open), std::stoul(bind.substr(open + 1, bind.size() - open - 2))};
}

}  // namespace

/// Walks one layout file, building as it goes. With `problems` set it records each problem and
/// goes on (the asset check); without, the first problem throws.
class ScreenKit::Walker {
public:
    // Keeps references to the kit, the scene and the data, so these must outlive the walk. The
    // file name serves as the prefix of problem messages.
    Walker(const ScreenKit& kit, kl::Scene& scene, const ScreenData& data, std::string file,
           std::vector<std::string>* problems)
        : m_Kit(kit), m_Scene(scene), m_Data(data), m_File(std::move(file)), m_Problems(problems) {}

    /// Builds the screen hidden; `show` then applies the layout's `shown` (the asset check
    /// leaves it hidden so no behaviour runs without data).
    kl::Object* Screen(const json& root, UIControl& registry, bool show) {
        const std::string screen = Str(root, "screen");
        const ScreenType* type = m_Kit.m_Types.Find(screen);
        kl::Object& o =
            m_Scene.CreateObject(screen.empty() ? "Screen" : screen, &registry.GetObject());
        m_Path = o.Name();
        m_ScreenObject = &o;
        o.SetActive(false);  // nothing wakes until the whole screen is built
        if (!type) Problem("no screen class '" + screen + "'");
        m_ScreenOrder = root.value("order", 0);
        o.AddComponent<kl::Canvas>().sortOrder = m_ScreenOrder;
        o.AddComponent<kl::RectTransform>().Stretch();
        if (root.contains("veil")) {
            auto& veil = o.AddComponent<kl::Image>("", Color(root.at("veil")));
            veil.raycastTarget = true;  // a shown screen keeps presses from the one beneath
        }
        // A right-to-left language mirrors the screen unless it says its sides mean something.
        m_Mirror = MirroringOf(root) != Mirroring::No ? &o.AddComponent<LayoutMirror>() : nullptr;
        Owner owner{type ? &type->add(o, m_Data) : nullptr, type};
        m_Screen = owner;
        auto& navigator = o.AddComponent<ScreenNavigator>();
        navigator.blocks = root.contains("veil");
        navigator.navigates = root.value("navigate", true);
        navigator.order = m_ScreenOrder;
        navigator.pressAfter = root.value("pressAfter", 0.0);
        navigator.registry = &registry;
        SpriteLists(root, owner);
        Register(Str(root, "registry"), registry, o);
        for (const char* key : {"shownIf", "activeIf"})
            if (root.contains(key))
                Problem(std::string("'") + key +
                        "' is for the nodes of a screen: the registry shows the screen itself");
        Children(root, o, owner);
        if (show) o.SetActive(root.value("shown", false));
        return &o;
    }

private:
    // Both pointers are set or both are null, so testing `type` is enough before using
    // `component`. It is passed by value, so a node that changes its owner affects its own subtree
    // and not its siblings.
    struct Owner {
        kl::Component* component = nullptr;
        const ScreenType* type = nullptr;
    };

    /// Fills the registry field the layout names: a field the registry declares, or one it
    /// keeps by name. Two screens of a scene may not fill one.
    void Register(const std::string& field, UIControl& registry, kl::Object& screen) const {
        if (field.empty()) return Problem("names no registry field ('registry')");
        if (!FieldName(field))
            return Problem("registry field '" + field +
                           "' is not a field's name: m_ and letters, digits or _");
        // A name the registry does not declare is kept by name, so a slip in a declared one
        // would leave its member empty without a word.
        const auto names = UIControl::DeclaredFields();
        if (std::find(names.begin(), names.end(), field) == names.end())
            for (const std::string_view declared : names)
                if (Edits(declared, field) <= 1)
                    return Problem("registry field '" + field + "' is nearly the registry's '" +
                                   std::string(declared) +
                                   "': a screen of its own needs a name of its own");
        if (const kl::Object* other = registry.Screen(field))
            return Problem("registry field '" + field + "' is filled by " + other->Name() +
                           " already: two screens of a scene cannot share one");
        registry.SetScreen(field, &screen);
    }

    /// `shownIf` and `activeIf`: conditions on a state `owner`'s class publishes, applied by the
    /// screen's ScreenConditions each frame it is shown.
    void Conditions(const json& node, kl::Object& o, Owner owner) {
        for (const auto& [key, effect] :
             {std::pair{"shownIf", ScreenConditions::Effect::Shown},
              std::pair{"activeIf", ScreenConditions::Effect::Active}}) {
            if (!node.contains(key)) continue;
            const std::string text = Str(node, key);
            const auto condition = Condition::Parse(text);
            if (!condition) {
                Problem(std::string("'") + key + "' is a state's name, or ! and one, not '" + text +
                        "'");
                continue;
            }
            if (!owner.type || !owner.type->states.count(condition->state)) {
                Problem("no state '" + condition->state + "' on " + StatesOf(owner));
                continue;
            }
            ScreenConditions::Rule rule;
            rule.target = &o;
            rule.owner = owner.component;
            rule.state = owner.type->states.at(condition->state);
            rule.condition = *condition;
            rule.effect = effect;
            if (effect == ScreenConditions::Effect::Active) {
                rule.button = o.GetComponent<kl::Button>();
                if (!rule.button) {
                    Problem("'activeIf' says when a button takes presses: this node is none");
                    continue;
                }
            }
            auto* conditions = m_ScreenObject->GetComponent<ScreenConditions>();
            if (!conditions) conditions = &m_ScreenObject->AddComponent<ScreenConditions>();
            conditions->Add(std::move(rule));
        }
    }

    /// "MatchItemsMenuUI (its states: dailyMatch, firstBall)", for a problem.
    static std::string StatesOf(Owner owner) {
        if (!owner.type) return "this screen";
        std::string names;
        for (const auto& [name, state] : owner.type->states)
            names += (names.empty() ? "" : ", ") + name;
        return owner.type->name + " (" +
               (names.empty() ? "it publishes none" : "its states: " + names) + ")";
    }

    // The path is the one current at the moment of the call, so a message reads like
    // "ui/screens/X.json: X/Panel/BtnBack: no piece 'foo'". Code after a call to this must cope
    // with it returning, because during the check it does.
    void Problem(const std::string& message) const {
        const std::string full = m_File + ": " + m_Path + ": " + message;
        if (!m_Problems) throw std::runtime_error(full);
        m_Problems->push_back(full);
    }

    // The theme's exception is caught here rather than in Node, so during the check a bad colour
    // costs only the colour and the rest of the piece is still examined.
    kl::Color Color(const json& value) const {
        try {
            return m_Kit.m_Theme.ColorOf(value, "color");
        } catch (const std::exception& e) {
            Problem(e.what());
            return {};
        }
    }

    // Returns the name unchanged whatever the result. An empty name is accepted, and an empty
    // manifest turns the test off altogether.
    std::string Sprite(const std::string& name) const {
        if (!name.empty() && !m_Kit.m_Sprites.empty() && !m_Kit.m_Sprites.count(name))
            Problem("sprite '" + name + "' is not in the sprite manifest");
        return name;
    }

    std::string Text(const json& node) const {
        if (node.contains("literal")) return Str(node, "literal");
        if (const auto number = Number(node)) return m_Kit.m_Texts.Digits(*number);
        const std::string key = Str(node, "text");
        if (key.empty()) return {};
        // Only the asset check reports a missing key: a game built in a language whose table
        // lags behind shows "MISSING LANG:" for it rather than failing to start.
        if (m_Problems && !m_Kit.m_Texts.Has(key))
            Problem("text key '" + key + "' is not in the text table");
        return m_Kit.m_Texts.Get(key);
    }

    /// A label's `number`, a whole number or a caption of digits and signs ("+50"), in Latin
    /// digits; shown in the language's.
    std::optional<std::string> Number(const json& node) const {
        const auto it = node.find("number");
        if (it == node.end()) return std::nullopt;
        if (it->is_number_integer()) return std::to_string(it->get<long long>());
        const std::string text = it->is_string() ? it->get<std::string>() : std::string();
        const bool digits =
            std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            std::all_of(text.begin(), text.end(), [](char c) {
                return (c >= '0' && c <= '9') ||
                       std::string_view("+-/:., ").find(c) != std::string_view::npos;
            });
        if (!digits) {
            Problem("'number' is a whole number or digits with signs (\"+50\"), not " + it->dump());
            return std::nullopt;
        }
        return text;
    }

    /// Every label follows the language: its text when the layout gives a key (a literal is
    /// code's to write), its font, its alignment and the sizes the layout gives per language
    /// (`"sizes": {"FA": 40}`; the style's size stands for English unless given).
    void Localize(const json& node, kl::Object& o, float styleSize) const {
        auto& localized = o.AddComponent<LocalizedText>();
        const bool literal = node.contains("literal") || node.contains("number");
        if (const auto number = Number(node)) o.AddComponent<LocalizedNumber>().latin = *number;
        localized.textId = literal ? std::string() : Str(node, "text");
        localized.text = !localized.textId.empty();
        // What code writes (numbers beside their icons, names) takes no side from the language:
        // in a mirrored screen it swaps sides with its box (below), unless the layout gives it
        // the language's side (`"mirror": true`).
        const Mirroring mirroring = MirroringOf(node);
        localized.alignment =
            mirroring == Mirroring::Yes || (mirroring != Mirroring::No && !literal);
        json sizes = node.value("sizes", json::object());
        for (const auto& [code, scale] : m_Kit.m_Theme.languageScale)
            if (!sizes.contains(code))
                sizes[code] = static_cast<int>(std::lround(styleSize * scale));
        if (sizes.empty()) return;
        bool english = false;
        for (const auto& [name, size] : sizes.items()) {
            const auto code = kl::LanguageFromName(name);
            if (!code || !size.is_number_integer()) {
                Problem("'sizes' maps language codes to whole font sizes, not '" + name + "'");
                continue;
            }
            english = english || *code == kl::LanguageCode::EN;
            localized.languageFontSizes.push_back({*code, size.get<std::int32_t>()});
        }
        if (!english)
            localized.languageFontSizes.push_back(
                {kl::LanguageCode::EN, static_cast<std::int32_t>(styleSize)});
    }

    // Children are created in list order, which is therefore their order under the parent. They
    // get the owner as it stands after the parent's own `component` has been applied.
    void Children(const json& node, kl::Object& parent, Owner owner) {
        const auto it = node.find("children");
        if (it == node.end()) return;
        for (const json& child : *it)
            Node(child, parent, owner);
    }

    /// The handler a bound button's class attaches to it itself, or empty.
    static std::string AttachedHandler(const json& node, Owner owner) {
        // The index is dropped before the look-up, so one entry in attachedButtons covers the
        // whole of an array field.
        if (!owner.type || !node.contains("bind") || !node.at("bind").is_string()) return {};
        const auto& attached = owner.type->attachedButtons;
        const auto it = attached.find(FieldRef(node.at("bind").get<std::string>()).first);
        return it == attached.end() ? std::string() : it->second;
    }

    // Tried in turn: the given name, the handler with its argument, the attached handler, the
    // type. Adding the argument keeps a row of similar buttons apart, for example "BtnPick" with
    // arg 2 becomes "BtnPick2".
    static std::string NameOf(const json& node, Owner owner) {
        if (const auto it = node.find("name"); it != node.end()) return it->get<std::string>();
        if (node.contains("handler")) {
            std::string name = node.at("handler").get<std::string>();
            if (node.contains("arg")) name += std::to_string(node.at("arg").get<int>());
            return name;
        }
        if (std::string attached = AttachedHandler(node, owner); !attached.empty()) return attached;
        return node.value("type", std::string("node"));
    }

    /// `sprites`: {"m_Backgrounds": ["panel", ...]} fills the owner's sprite lists.
    void SpriteLists(const json& node, Owner owner) const {
        if (!node.contains("sprites")) return;
        for (const auto& [field, list] : node.at("sprites").items()) {
            // Without an owner there is no component to fill, so this test also protects the
            // dereference further down.
            if (!owner.type || !owner.type->spriteLists.count(field)) {
                Problem("no sprite list '" + field + "' on " +
                        (owner.type ? owner.type->name : std::string("this screen")));
                continue;
            }
            const auto& info = owner.type->spriteLists.at(field);
            std::vector<std::string> sprites;
            for (const auto& entry : list)
                sprites.push_back(Sprite(entry.get<std::string>()));
            // In a real build a short list throws here and is never set. During the check it is
            // reported and then still handed over.
            if (sprites.size() < info.atLeast)
                Problem("sprite list '" + field + "' needs at least " +
                        std::to_string(info.atLeast) + " entries");
            info.set(*owner.component, std::move(sprites));
        }
    }

    void Node(const json& node, kl::Object& parent, Owner owner) {
        const std::string saved = m_Path;
        const std::string name = NameOf(node, owner);
        m_Path = saved + "/" + name;
        // A box that keeps its sides keeps everything inside it too.
        LayoutMirror* const outerMirror = m_Mirror;
        try {
            if (MirroringOf(node) == Mirroring::No) m_Mirror = nullptr;
            Build(node, parent, name, owner);
        } catch (const std::exception& e) {
            Problem(e.what());
        }
        m_Mirror = outerMirror;
        m_Path = saved;
    }

    void Build(const json& node, kl::Object& parent, const std::string& name, Owner owner) {
        const std::string type = Str(node, "type", "group");
        // The shared pieces are made of the plain ones.
        if (type == "arrows") return Node(Arrows(node), parent, owner);
        if (type == "flag") return Node(Flag(node), parent, owner);
        if (type == "coins") return Node(Coins(node, owner), parent, owner);
        if (type == "team_panel") return Node(TeamPanel(node), parent, owner);

        kl::Object& o = m_Scene.CreateObject(name, &parent);
        auto& rt = o.AddComponent<kl::RectTransform>();
        if (node.value("stretch", false)) {
            rt.Stretch();
        } else {
            rt.anchorMin = rt.anchorMax = Vec(node, "anchor", {0.5f, 0.5f});
            rt.sizeDelta = Vec(node, "size", {100.0f, 100.0f});
        }
        rt.pivot = Vec(node, "pivot", {0.5f, 0.5f});
        rt.anchoredPosition = Vec(node, "at", {0.0f, 0.0f});
        if (MirroringOf(node) != Mirroring::Inside) Mirrored(rt);
        if (node.contains("layer")) o.SetLayer(Str(node, "layer"));

        if (type == "panel") {
            auto& image = o.AddComponent<kl::Image>(
                Sprite(m_Kit.m_Theme.SpriteOf(Str(node, "sprite", "panel"))),
                Color(node.value("color", json("panel"))));
            image.type = kl::ImageType::Sliced;
        } else if (type == "image") {
            auto& image = o.AddComponent<kl::Image>(Sprite(Str(node, "sprite")),
                                                    Color(node.value("color", json("white"))));
            image.preserveAspect = node.value("aspect", true);
            image.raycastTarget = node.value("blocks", false);
            Turned(image.sprite, o);
        } else if (type == "label") {
            const auto& style = m_Kit.m_Theme.StyleOf(Str(node, "style", "body"), "style");
            auto& text = o.AddComponent<kl::Text>(Text(node), style.size);
            text.color = node.contains("color") ? Color(node.at("color")) : style.color;
            text.alignment = Align(Str(node, "align"));
            text.bestFit = node.value("fit", true);
            text.row = Str(node, "row");
            Localize(node, o, style.size);
            // A number or name beside its picture follows the picture to the other side;
            // a keyed text already takes the language's side (LocalizedText).
            if (m_Mirror && (node.contains("literal") || node.contains("number")) &&
                MirroringOf(node) != Mirroring::Yes)
                m_Mirror->AddText(text);
        } else if (type == "button") {
            ButtonNode(node, o, owner);
        } else if (type != "group") {
            Problem("no piece '" + type + "'");
        }

        // The node's own conditions are its parent's to say: a piece's class says only what
        // happens inside the piece.
        const Owner outer = owner;
        if (node.contains("component")) {
            const std::string cls = Str(node, "component");
            if (const ScreenType* t = m_Kit.m_Types.Find(cls)) {
                owner = {&t->add(o, m_Data), t};
                Bind(node, o, outer);  // the enclosing owner's field takes the piece
                SpriteLists(node, owner);
            } else {
                Problem("no component class '" + cls + "'");
            }
        } else {
            Bind(node, o, owner);
        }
        Conditions(node, o, outer);
        LayoutMotion::Add(node, o, [this](const std::string& m) { Problem(m); });
        if (node.value("pair", false)) {
            // An arrow pair is one stop for the focus: its buttons are not stops of their own.
            const bool outer = std::exchange(m_InPair, true);
            Children(node, o, owner);
            m_InPair = outer;
            PairStop(node, o);
        } else {
            Children(node, o, owner);
        }
        if (node.value("focusFrame", false)) {
            if (auto* stop = o.GetComponentInChildren<FocusStop>(true))
                stop->frame = &o;
            else
                Problem("'focusFrame' draws the focus ring around a control inside it");
        }
        if (!node.value("shown", true)) o.SetActive(false);
    }

    /// The focus stop of an arrow pair: its first two children are the arrows, the first other
    /// button between them the one Enter presses.
    void PairStop(const json& node, kl::Object& o) {
        if (m_InPair || !node.value("focusable", true)) return;
        auto& stop = o.AddComponent<FocusStop>();
        stop.isDefault = node.value("focus", false);
        if (m_Mirror) m_Mirror->AddPair(stop);
        const auto& children = o.Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto* button = children[i]->GetComponent<kl::Button>();
            if (i == 0) stop.left = button;
            if (i == 1) stop.right = button;
            if (i > 1 && button && !stop.middle) stop.middle = button;
        }
    }

    void ButtonNode(const json& node, kl::Object& o, Owner owner) {
        if (Str(node, "owner") == "screen") owner = m_Screen;
        // A coloured button uses the theme's face of that colour when it has one, untinted.
        std::string piece = Str(node, "sprite", "button");
        json tint = node.value("color", json("white"));
        if (!node.contains("sprite") && tint.is_string() &&
            m_Kit.m_Theme.sprites.count("button_" + tint.get<std::string>())) {
            piece = "button_" + tint.get<std::string>();
            tint = "white";
        }
        const std::string sprite = Sprite(m_Kit.m_Theme.SpriteOf(piece));
        auto& face = o.AddComponent<kl::Image>(sprite, Color(tint));
        if (node.value("sliced", !node.contains("sprite"))) face.type = kl::ImageType::Sliced;
        Turned(sprite, o);
        auto& button = o.AddComponent<kl::Button>();
        const std::string handler = Str(node, "handler");
        if (handler.empty()) {
            // A button bound to a field whose class attaches the click itself names none.
            if (AttachedHandler(node, owner).empty())
                Problem("a button names the handler it calls");
        } else if (!owner.type || !owner.type->handlers.count(handler)) {
            Problem("no handler '" + handler + "' on " +
                    (owner.type ? owner.type->name : std::string("this screen")));
        } else {
            const auto& info = owner.type->handlers.at(handler);
            if (info.takesArgument != node.contains("arg"))
                Problem(
                    "handler '" + handler +
                    (info.takesArgument ? "' takes an argument ('arg')" : "' takes no argument"));
            const int arg = node.value("arg", -1);
            kl::Component* target = owner.component;
            button.onClick = [call = info.call, target, arg] { call(*target, arg); };
        }
        if (node.value("back", false)) o.AddComponent<BackControl>();
        if (!m_InPair && node.value("focusable", true))
            o.AddComponent<FocusStop>().button = &button;
        if (node.value("focus", false)) {
            if (auto* stop = o.GetComponent<FocusStop>())
                stop->isDefault = true;
            else
                Problem("'focus' marks where the focus starts: a control that takes it");
        }
        if (node.contains("icon")) {
            kl::Object& icon = m_Scene.CreateObject("Icon", &o);
            auto& rt = icon.AddComponent<kl::RectTransform>();
            const kl::Vec2 size = Vec(node, "size", {100.0f, 100.0f});
            const float side = std::min(size.x, size.y) * node.value("iconScale", 0.62f);
            rt.sizeDelta = {side, side};
            rt.anchoredPosition = Vec(node, "iconAt", {0.0f, 0.0f});
            Mirrored(rt);
            auto& image = icon.AddComponent<kl::Image>(Sprite(Str(node, "icon")));
            image.preserveAspect = true;
            image.raycastTarget = false;
            Turned(image.sprite, icon);
        }
        if (node.contains("text") || node.contains("literal")) {
            kl::Object& label = m_Scene.CreateObject("Label", &o);
            auto& rt = label.AddComponent<kl::RectTransform>();
            rt.Stretch();
            // Room on each side for a fifth of the button's height: a label that shrinks to
            // fit stops short of the button's rounded ends instead of touching them.
            const float side = std::max(12.0f, 0.2f * Vec(node, "size", {100.0f, 100.0f}).y);
            rt.sizeDelta = {-2.0f * side, -12.0f};
            rt.anchoredPosition = Vec(node, "textAt", {0.0f, 0.0f});
            Mirrored(rt);
            const auto& style = m_Kit.m_Theme.StyleOf(Str(node, "style", "button"), "style");
            auto& text = label.AddComponent<kl::Text>(Text(node), style.size);
            text.color = style.color;
            text.bestFit = true;
            text.row = Str(node, "row");
            Localize(node, label, style.size);
        }
    }

    /// A box of a mirrored part of the screen mirrors with the language.
    void Mirrored(kl::RectTransform& box) const {
        if (m_Mirror) m_Mirror->AddBox(box);
    }

    /// A picture that points a way turns in a mirrored part of the screen.
    void Turned(const std::string& sprite, kl::Object& o) const {
        if (m_Mirror && m_Kit.m_Theme.turned.count(sprite)) m_Mirror->AddTurned(o);
    }

    // Build calls this after the widget has been added, so the object handed to the setter is
    // already equipped. Nodes with a `component` come here with the outer owner.
    void Bind(const json& node, kl::Object& o, Owner owner) {
        if (!node.contains("bind")) return;
        const auto [field, index] = FieldRef(Str(node, "bind"));
        if (!owner.type || !owner.type->fields.count(field)) {
            Problem("no field '" + field + "' on " +
                    (owner.type ? owner.type->name : std::string("this screen")));
            return;
        }
        const auto& info = owner.type->fields.at(field);
        // Indices start at 0, so for a field of two entries "TeamLogos[2]" is refused. A single
        // field has to be bound without an index or with [0].
        if (index >= info.count) {
            Problem("field '" + field + "' has " + std::to_string(info.count) + " entries");
            return;
        }
        info.set(*owner.component, index, o);
    }

    // --- shared pieces, expanded into plain nodes ---

    static json Place(const json& node, json out) {
        for (const char* k : {"name", "anchor", "at", "size", "pivot", "stretch", "shown", "layer",
                              "shownIf", "activeIf", "mirror"})
            if (node.contains(k)) out[k] = node.at(k);
        return out;
    }

    json Arrows(const json& node) const {
        const kl::Vec2 size = Vec(node, "size", {600.0f, 120.0f});
        const float side = node.value("arrow", size.y);
        json out = Place(node, {{"type", "group"}, {"pair", true}});
        for (const char* k : {"focus", "focusable"})
            if (node.contains(k)) out[k] = node.at(k);
        if (!out.contains("name")) out["name"] = "Arrows";
        json left = {{"type", "button"},       {"sprite", m_Kit.m_Theme.SpriteOf("arrow_left")},
                     {"anchor", {0.0f, 0.5f}}, {"at", {side / 2.0f, 0.0f}},
                     {"size", {side, side}},   {"sliced", false}};
        json right = left;
        // Without `handlers` the arrows are bound buttons whose class attaches their clicks.
        if (node.contains("handlers")) {
            left["handler"] = node.at("handlers").at(0);
            right["handler"] = node.at("handlers").at(1);
        }
        right["sprite"] = m_Kit.m_Theme.SpriteOf("arrow_right");
        right["anchor"] = {1.0f, 0.5f};
        right["at"] = {-side / 2.0f, 0.0f};
        if (node.contains("binds")) {
            left["bind"] = node.at("binds").at(0);
            right["bind"] = node.at("binds").at(1);
        }
        // Each arrow's own conditions (the arrow at an end of its range hides).
        for (const auto& [both, each] :
             {std::pair{"arrowShownIf", "shownIf"}, std::pair{"arrowActiveIf", "activeIf"}}) {
            if (!node.contains(both)) continue;
            left[each] = node.at(both).at(0);
            right[each] = node.at(both).at(1);
        }
        // Two arrows calling one handler (a toggle) need names of their own.
        if (node.contains("names")) {
            left["name"] = node.at("names").at(0);
            right["name"] = node.at("names").at(1);
        }
        out["children"] = json::array({std::move(left), std::move(right)});
        // A label between the arrows keeps clear of them: at most the room between them, less
        // a gap of a third of an arrow on each side (the arrow's circle fills its box, and a
        // wide Persian word drawn up to a fifth of one looked as if it touched), however wide
        // the layout made it.
        const float room = size.x - 2.0f * side - 0.66f * side;
        if (node.contains("children"))
            for (json c : node.at("children")) {
                if (c.value("type", "") == "label" && c.contains("size") && room > 0.0f) {
                    const kl::Vec2 asked = Vec(c, "size", {room, size.y});
                    if (asked.x > room) c["size"] = {room, asked.y};
                }
                out["children"].push_back(std::move(c));
            }
        return out;
    }

    json Flag(const json& node) const {
        const kl::Vec2 size = Vec(node, "size", {240.0f, 220.0f});
        // The name strip takes 26% of the height and a gap of 8 separates it from the picture. For
        // 240 by 220 that is 57.2 for the name and 220 - 57.2 - 8 = 154.8 for the picture, which
        // is reduced even when no name is bound.
        const float nameHeight = node.value("nameHeight", size.y * 0.26f);
        json out = Place(node, {{"type", "group"}});
        if (!out.contains("name")) out["name"] = "Flag";
        json picture = {{"type", "image"},       {"name", "Picture"},
                        {"sprite", ""},          {"anchor", {0.5f, 1.0f}},
                        {"pivot", {0.5f, 1.0f}}, {"size", {size.x, size.y - nameHeight - 8.0f}}};
        // The bind goes to the picture and not to the surrounding group, so the bound field
        // receives the object that carries the image.
        if (node.contains("bind")) picture["bind"] = node.at("bind");
        // The explicit array call matters for a single element: plain braces around one JSON
        // object could be taken as a copy of it instead of a list.
        json children = json::array({std::move(picture)});
        if (node.contains("nameBind")) {
            // The label is 80 wider than the flag, 40 on either side because of its centred pivot,
            // which gives long team names more room.
            json name = {{"type", "label"},
                         {"name", "Name"},
                         {"literal", ""},
                         {"style", node.value("style", "name")},
                         {"anchor", {0.5f, 0.0f}},
                         {"pivot", {0.5f, 0.0f}},
                         {"size", {size.x + 80.0f, nameHeight}},
                         {"bind", node.at("nameBind")}};
            children.push_back(std::move(name));
        }
        out["children"] = std::move(children);
        return out;
    }

    json Coins(const json& node, Owner owner) const {
        json out = Place(node, {{"type", "panel"}, {"component", "CoinPanel"}});
        if (!out.contains("name")) out["name"] = "CoinPanel";
        if (!out.contains("anchor")) out["anchor"] = {1.0f, 1.0f};
        if (!out.contains("at")) out["at"] = {-190.0f, -60.0f};
        if (!out.contains("size")) out["size"] = {300.0f, 84.0f};
        json children = json::array();
        children.push_back({{"type", "image"},
                            {"name", "Coin"},
                            {"sprite", m_Kit.m_Theme.SpriteOf("coin")},
                            {"anchor", {0.0f, 0.5f}},
                            {"at", {46.0f, 0.0f}},
                            {"size", {64.0f, 64.0f}}});
        children.push_back({{"type", "label"},
                            {"name", "CoinCountText"},
                            {"literal", "0"},
                            {"style", "coins"},
                            {"anchor", {0.5f, 0.5f}},
                            {"at", {0.0f, 0.0f}},
                            {"size", {136.0f, 64.0f}},  // clear of the coin and the add button
                            {"bind", "CoinCountText"}});
        if (owner.type && owner.type->handlers.count("BtnAddCoin"))
            children.push_back({{"type", "button"},
                                {"handler", "BtnAddCoin"},
                                {"owner", "screen"},
                                {"sprite", m_Kit.m_Theme.SpriteOf("add")},
                                {"sliced", false},
                                {"anchor", {1.0f, 0.5f}},
                                {"at", {-44.0f, 0.0f}},
                                {"size", {64.0f, 64.0f}}});
        out["children"] = std::move(children);
        return out;
    }

    json TeamPanel(const json& node) const {
        json out = Place(
            node, {{"type", "group"}, {"component", "TeamSelectPanel"}, {"focusFrame", true}});
        if (node.contains("bind")) out["bind"] = node.at("bind");
        if (!out.contains("size")) out["size"] = {520.0f, 420.0f};
        const kl::Vec2 size = Vec(out, "size", {520.0f, 420.0f});
        json children = json::array();
        children.push_back({{"type", "panel"}, {"name", "Back"}, {"stretch", true}});
        children.push_back({{"type", "flag"},
                            {"name", "Team"},
                            {"bind", "TeamIcon"},
                            {"nameBind", "TeamTitle"},
                            {"at", {0.0f, 30.0f}},
                            {"size", {size.x - 240.0f, size.y - 150.0f}}});
        children.push_back({{"type", "arrows"},
                            {"handlers", {"BtnLeft", "BtnRight"}},
                            {"at", {0.0f, 50.0f}},
                            {"size", {size.x - 30.0f, 110.0f}}});
        children.push_back({{"type", "label"},
                            {"name", "TeamCountText"},
                            {"literal", "1 / 32"},
                            {"style", "small"},
                            {"anchor", {0.5f, 0.0f}},
                            {"at", {0.0f, 36.0f}},
                            {"size", {200.0f, 48.0f}},
                            {"bind", "TeamCountText"}});
        out["children"] = std::move(children);
        return out;
    }

    const ScreenKit& m_Kit;
    kl::Scene& m_Scene;
    const ScreenData& m_Data;
    std::string m_File;
    std::vector<std::string>* m_Problems;
    std::string m_Path;
    Owner m_Screen;
    kl::Object* m_ScreenObject = nullptr;
    int m_ScreenOrder = 0;
    bool m_InPair = false;             // building an arrow pair's children
    LayoutMirror* m_Mirror = nullptr;  // null: the part being built keeps its sides
};

ScreenKit::ScreenKit(Theme theme, TextTable texts, ScreenTypes types,
                     std::filesystem::path assetsDir)
    : m_Theme(std::move(theme)),
      m_Texts(std::move(texts)),
      m_Types(std::move(types)),
      m_AssetsDir(std::move(assetsDir)) {}

// The file is read on every call and compared with the stored text, so an edited layout is picked
// up on its next use. The shared pointer keeps a caller's tree alive even if another call replaces
// the entry meanwhile.
std::shared_ptr<const json> ScreenKit::ReadJson(const std::string& relative) const {
    const auto file = m_AssetsDir / relative;
    auto text = kl::AssetFile::Read(file);
    if (!text) throw std::runtime_error(file.string() + ": cannot be read");
    // Every match builds the same screens: a file read again with the same text is not parsed
    // again.
    const std::lock_guard lock(m_ParsedMutex);
    // Creates an empty entry on the first read, which is why the tree is tested before the text. A
    // failed parse erases the entry again, and the reference must not be used after that.
    auto& parsed = m_Parsed[relative];
    if (parsed.tree && parsed.text == *text) return parsed.tree;
    try {
        parsed.tree = std::make_shared<const json>(json::parse(*text));
    } catch (const json::exception& e) {
        // Syntax errors and numbers no type holds (1e400) alike.
        m_Parsed.erase(relative);
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    // Stored after a successful parse, so text and tree always belong together.
    parsed.text = std::move(*text);
    return parsed.tree;
}

// A scene that is not listed gives an empty list and no error. A listed screen "Pause" becomes
// "ui/screens/Pause.json".
std::vector<std::string> ScreenKit::LayoutsOf(const std::string& sceneName) const {
    const auto file = ReadJson("ui/scenes.json");
    const json& scenes = *file;
    std::vector<std::string> out;
    if (!scenes.contains(sceneName)) return out;
    for (const auto& name : scenes.at(sceneName).at("screens"))
        out.push_back("ui/screens/" + name.get<std::string>() + ".json");
    return out;
}

kl::Object& ScreenKit::BuildScreen(kl::Scene& scene, UIControl& registry, const std::string& layout,
                                   const ScreenData& data) const {
    // Held for the whole call, since the walker works on references into this tree.
    const auto tree = ReadJson(layout);
    const json& root = *tree;
    if (!root.is_object()) throw std::runtime_error(layout + ": must be an object (one screen)");
    // The null list selects the strict mode, in which the first problem ends the build with an
    // exception.
    Walker walker(*this, scene, data, layout, nullptr);
    try {
        return *walker.Screen(root, registry, true);
    } catch (const std::exception& e) {
        // Problems inside a node name the file already; a bad value at the top of the screen,
        // outside any one node, gets the file here.
        const std::string what = e.what();
        // True when the message starts with the layout's name, which avoids putting the file in
        // front twice.
        if (what.rfind(layout, 0) == 0) throw;
        throw std::runtime_error(layout + ": " + what);
    }
}

UIControl& ScreenKit::BuildScene(kl::Scene& scene, const std::string& sceneName,
                                 const ScreenData& data) const {
    kl::Object& root = scene.CreateObject("UIControl");
    auto& registry = root.AddComponent<UIControl>();
    registry.m_DataStorage = data.profile;
    for (const auto& layout : LayoutsOf(sceneName))
        BuildScreen(scene, registry, layout, data);
    registry.m_FocusRing = kl::Ref<FocusRing>(&FocusRing::Build(
        scene, root, m_Theme.ColorOf(json(kFocusColor), "ui/theme.json: the focus ring"),
        m_Theme.ColorOf(json(kFocusEdgeColor), "ui/theme.json: the focus ring")));
    return registry;
}

std::vector<std::string> ScreenKit::Check(kl::Scene& scratch) const {
    std::vector<std::string> problems;
    json scenes;
    try {
        scenes = *ReadJson("ui/scenes.json");
    } catch (const std::exception& e) {
        return {e.what()};
    }
    for (const char* color : {kFocusColor, kFocusEdgeColor})
        if (!m_Theme.colors.count(color))
            problems.push_back(std::string("ui/theme.json: no colour '") + color +
                               "' for the focus ring");
    if (!m_Sprites.empty())
        for (const std::string& sprite : m_Theme.turned)
            if (!m_Sprites.count(sprite))
                problems.push_back("ui/theme.json: turned: sprite '" + sprite +
                                   "' is not in the sprite manifest");
    const ScreenData none;
    for (const auto& [sceneName, entry] : scenes.items()) {
        const std::string where = "ui/scenes.json: " + sceneName + ": ";
        const auto list = entry.is_object() ? entry.find("screens") : entry.end();
        if (!entry.is_object() || list == entry.end() || !list->is_array() ||
            !std::all_of(list->begin(), list->end(), [](const json& s) { return s.is_string(); })) {
            problems.push_back(where + "a scene is {\"screens\": [the names of its layouts]}");
            continue;
        }
        for (const auto& [key, value] : entry.items())
            if (key != "screens")
                problems.push_back(where + "no setting '" + key + "'" +
                                   (key == "fields"
                                        ? ": each layout names the registry field it fills"
                                        : ": a scene lists its 'screens'"));
        kl::Object& root = scratch.CreateObject("UIControl");
        auto& registry = root.AddComponent<UIControl>();
        for (const auto& layout : LayoutsOf(sceneName)) {
            try {
                Walker walker(*this, scratch, none, layout, &problems);
                walker.Screen(*ReadJson(layout), registry, false);
            } catch (const std::exception& e) {
                problems.push_back(e.what());
            }
        }
        root.Destroy();
    }
    return problems;
}

}  // namespace Brivo::Kickline::UI
