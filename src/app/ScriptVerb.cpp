/*
 * Holds the table of automation verbs, the checks on their arguments and the functions that carry
 * them out. A line is found by Find and judged by Check before it runs, so the actions index and
 * convert their arguments without testing them again. Input verbs queue changes on the driver, and
 * some then run frames so that the change is taken in; the others call the driver, its hooks or
 * its scripted services. An action answers with an empty string or with the message that explains
 * its failure.
 */
#include "app/ScriptVerb.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/AutomationDriver.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/input/Input.h"

namespace Brivo::Kickline::App {
namespace {

using Args = std::vector<std::string>;
using Kind = ScriptArg::Kind;

constexpr ScriptArg kWord{Kind::Word};
constexpr ScriptArg kCount{Kind::Count};
constexpr ScriptArg kId{Kind::Id};
constexpr ScriptArg kSeconds{Kind::Seconds};
constexpr ScriptArg kCoordinate{Kind::Coordinate};
// The argument keeps a view of `words`, not a copy, so the text has to outlive the table; the rows
// pass string literals.
constexpr ScriptArg OneOf(std::string_view words) {
    return {Kind::Choice, words};
}

// Succeeds when from_chars uses up the whole text, so `12x`, `+5` and an empty word are refused. A
// word with no number at its front leaves `value` as it was, which is why callers set it to 0
// first.
template <class T>
bool Parses(const std::string& s, T& value) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, value);
    return ec == std::errc() && p == end;
}

// Limits the driver can act on: a frame count that fits, a wait that ends, a point that is a
// float, a touch id that is an int.
constexpr long long kMaxFrames = 100'000'000;
constexpr double kMaxSeconds = 1e6;
constexpr double kMaxCoordinate = 1e6;

// Compares whole words between the bars: in `down|up|tap`, `up` matches but `u` does not. The last
// word has no bar after it, so substr takes the rest and the loop ends there. An empty list
// matches nothing.
bool IsChoice(std::string_view choices, std::string_view word) {
    while (!choices.empty()) {
        const auto bar = choices.find('|');
        if (choices.substr(0, bar) == word) return true;
        if (bar == std::string_view::npos) break;
        choices.remove_prefix(bar + 1);
    }
    return false;
}

/// Whether `s` fits `arg` as far as the shape of the line goes; coordinates are checked once a
/// form fits, so their message can name the bad one.
bool FitsShape(const ScriptArg& arg, const std::string& s) {
    switch (arg.kind) {
        case Kind::Choice:
            return IsChoice(arg.choices, s);
        case Kind::Count: {
            long long n = 0;
            return Parses(s, n) && n >= 0 && n <= kMaxFrames;
        }
        case Kind::Id: {
            int n = 0;
            return Parses(s, n) && n >= 0;
        }
        // from_chars reads `inf` and `nan` as numbers, and both are refused here.
        case Kind::Seconds: {
            double d = 0;
            return Parses(s, d) && std::isfinite(d) && d >= 0 && d <= kMaxSeconds;
        }
        case Kind::Word:
        case Kind::Coordinate:
            return true;
    }
    // Reached when `kind` holds a value outside the enum; such an argument fits nothing.
    return false;
}

kl::Vec2 Point(const std::string& x, const std::string& y) {
    return {ScriptValue::Coordinate(x), ScriptValue::Coordinate(y)};
}

std::string Wait(AutomationDriver& d, const Args& a) {
    d.RunFrames(ScriptValue::SecondsAsFrames(a[0]));
    return {};
}

std::string Frames(AutomationDriver& d, const Args& a) {
    d.RunFrames(ScriptValue::Count(a[0]));
    return {};
}

std::string Dump(AutomationDriver& d, const Args& a) {
    return d.WriteDump(a[0]);
}

std::string Quit(AutomationDriver& d, const Args&) {
    d.Stop();
    return {};
}

// The table takes any word as a key name, so an unknown one is found when the command runs, not
// when the script is parsed. Plain `down` and `up` run no frame, so several can be queued ahead of
// a `wait` or `frames`.
std::string Key(AutomationDriver& d, const Args& a) {
    const SDL_Keycode key = SDL_GetKeyFromName(a[1].c_str());
    if (key == SDLK_UNKNOWN) return "unknown key '" + a[1] + "'";
    if (a[0] == "down" || a[0] == "tap") d.Queue([key](kl::Input& in) { in.SetKey(key, true); });
    if (a[0] == "up") d.Queue([key](kl::Input& in) { in.SetKey(key, false); });
    if (a[0] == "tap") {
        // Held for exactly one frame.
        d.Queue([key](kl::Input& in) { in.SetKey(key, false); }, 1);
        // One frame for the press and one for the release, so the tap is over when the next
        // command starts.
        d.Frame();
        d.Frame();
    }
    return {};
}

std::string Touch(AutomationDriver& d, const Args& a) {
    const int id = ScriptValue::Id(a[1]);
    // Handled before the point is read, because `touch up ID` has no third or fourth argument.
    // Coordinates given with `up` are checked with the line but not used.
    if (a[0] == "up") {
        d.Queue([id](kl::Input& in) { in.TouchUp(id); });
        return {};
    }
    const kl::Vec2 p = Point(a[2], a[3]);
    if (a[0] == "down")
        d.Queue([id, p](kl::Input& in) { in.TouchDown(id, p); });
    else
        d.Queue([id, p](kl::Input& in) { in.TouchMove(id, p); });
    return {};
}

std::string Mouse(AutomationDriver& d, const Args& a) {
    // Three arguments mean a position was given, as in `mouse down 40 60`. It is queued ahead of
    // the button, so the button changes at the new point.
    if (a.size() == 3) {
        const kl::Vec2 p = Point(a[1], a[2]);
        d.Queue([p](kl::Input& in) { in.SetMousePosition(p); });
    }
    if (a[0] == "down") d.Queue([](kl::Input& in) { in.SetMouseButton(true); });
    if (a[0] == "up") d.Queue([](kl::Input& in) { in.SetMouseButton(false); });
    return {};
}

std::string Focus(AutomationDriver& d, const Args&) {
    // As the window losing focus or the app going to the background.
    d.Queue([](kl::Input& in) { in.LoseFocus(); });
    d.Frame();
    return {};
}

std::string Pad(AutomationDriver& d, const Args& a) {
    const int slot = ScriptValue::Id(a[1]);
    // Check admits any whole number from 0 that fits an int, so the upper bound is tested here,
    // before the slot goes into a queued call.
    if (slot >= kl::Input::kPadSlots) return "pad slot " + a[1] + " (0 or 1)";
    if (a[0] == "plug" || a[0] == "unplug") {
        const bool on = a[0] == "plug";
        d.Queue([slot, on](kl::Input& in) { in.SetPadConnected(slot, on); });
        // Returns here because `plug` and `unplug` come with two arguments, and the code below
        // reads a third.
        return {};
    }
    static const std::pair<const char*, kl::PadButton> kNames[] = {
        {"a", kl::PadButton::A},           {"b", kl::PadButton::B},
        {"x", kl::PadButton::X},           {"y", kl::PadButton::Y},
        {"back", kl::PadButton::Back},     {"start", kl::PadButton::Start},
        {"up", kl::PadButton::DpadUp},     {"down", kl::PadButton::DpadDown},
        {"left", kl::PadButton::DpadLeft}, {"right", kl::PadButton::DpadRight},
    };
    // Names are compared exactly, so `A` is not `a`. As with keys, an unknown button is reported
    // when the command runs.
    const auto* found = std::find_if(std::begin(kNames), std::end(kNames),
                                     [&](const auto& n) { return a[2] == n.first; });
    if (found == std::end(kNames)) return "unknown pad button '" + a[2] + "'";
    const kl::PadButton button = found->second;
    if (a[0] == "down" || a[0] == "tap")
        d.Queue([slot, button](kl::Input& in) { in.SetPadButton(slot, button, true); });
    if (a[0] == "up")
        d.Queue([slot, button](kl::Input& in) { in.SetPadButton(slot, button, false); });
    // The same two-frame tap as in Key.
    if (a[0] == "tap") {
        d.Queue([slot, button](kl::Input& in) { in.SetPadButton(slot, button, false); }, 1);
        d.Frame();
        d.Frame();
    }
    return {};
}

std::string Screenshot(AutomationDriver& d, const Args& a) {
    const auto& hook = d.GetHooks().screenshot;
    if (!hook) return "this run does not draw";
    return hook(a[0]);
}

std::string Press(AutomationDriver& d, const Args& a) {
    const auto& hook = d.GetHooks().pressPoint;
    if (!hook) return "this run has no pointer";
    // A control still sliding or growing into place is pressed once it has arrived; a motion
    // that never settles is pressed where it is after two seconds.
    constexpr int kMaxSettleFrames = 120;
    const auto& settling = d.GetHooks().settling;
    // Without a settling hook the wait is skipped, and a control already at rest costs no frame.
    for (int i = 0; settling && i < kMaxSettleFrames && settling(a[0]); ++i)
        d.Frame();
    // Asked for after the wait, since a place taken earlier would be out of date for a control
    // that moved. A problem returns before anything is queued.
    kl::Vec2 p;
    if (auto problem = hook(a[0], p); !problem.empty()) return problem;
    // A real press and release: down in one frame, up in the next.
    d.Queue([p](kl::Input& in) {
        // The position goes in before the button, so the press starts on the control and not where
        // the pointer was.
        in.SetMousePosition(p);
        in.SetMouseButton(true);
    });
    d.Queue([](kl::Input& in) { in.SetMouseButton(false); }, 1);
    d.Frame();
    d.Frame();
    return {};
}

std::string Language(AutomationDriver& d, const Args& a) {
    return d.SwitchLanguage(a[0]);
}

// The phone a headless run may pretend to be.

std::string Platform(AutomationDriver& d, const Args& a) {
    kl::ScriptedDevice* device = d.GetHooks().device;
    if (!device) return "this run's device cannot be set";
    device->platform = a[0] == "android" ? kl::PlatformKind::Android : kl::PlatformKind::Other;
    return {};
}

std::string Internet(AutomationDriver& d, const Args& a) {
    kl::ScriptedDevice* device = d.GetHooks().device;
    if (!device) return "this run's device cannot be set";
    // Check admits `none`, `carrier` and `lan`, so the last case stands for `lan`.
    device->reachability = a[0] == "none"      ? kl::Reachability::NotReachable
                           : a[0] == "carrier" ? kl::Reachability::CarrierDataNetwork
                                               : kl::Reachability::LocalAreaNetwork;
    return {};
}

// The words are those of the `ads` row. `respond` has no test of its own and is what reaches the
// last line.
kl::ScriptedAdService::Outcome OutcomeOf(const std::string& word) {
    using Outcome = kl::ScriptedAdService::Outcome;
    if (word == "request-error") return Outcome::RequestError;
    if (word == "show-error") return Outcome::ShowError;
    if (word == "close-early") return Outcome::CloseEarly;
    return Outcome::Reward;
}

std::string Ads(AutomationDriver& d, const Args& a) {
    kl::ScriptedAdService* ads = d.GetHooks().ads;
    if (!ads) return "this run's advertising service cannot be set";
    // The words `hold` and `release` are taken out first, so the final branch receives nothing but
    // outcome words such as `show-error`.
    if (a[0] == "next")
        ads->Next(OutcomeOf(a[1]));
    else if (a[0] == "hold")
        ads->Hold(true);
    else if (a[0] == "release") {
        ads->Hold(false);
        ads->Release(true);  // from another thread, as a phone's service answers
    } else
        ads->Always(OutcomeOf(a[0]));
    return {};
}

}  // namespace

// The table is built at the first call and lasts until the program ends, so pointers from Find and
// FormOf stay valid. A new verb needs a row here and its function. The usage texts repeat
// kMaxSeconds and kMaxFrames as plain numbers and have to change along with them.
std::span<const ScriptVerb> ScriptVerb::All() {
    // `quit` has one form that is empty. With no form at all it would fit nothing, not even a bare
    // `quit`.
    static const ScriptVerb verbs[] = {
        {"wait", {{kSeconds}}, "wait needs SECONDS (0 to 1000000)", false, &Wait},
        {"frames", {{kCount}}, "frames needs a count (0 to 100000000)", false, &Frames},
        {"dump", {{kWord}}, "dump needs one argument", false, &Dump},
        {"quit", {{}}, "quit takes no argument", false, &Quit},
        {"key", {{OneOf("down|up|tap"), kWord}}, "key needs down|up|tap KEYNAME", false, &Key},
        {"touch",
         {{OneOf("down|move"), kId, kCoordinate, kCoordinate},
          {OneOf("up"), kId},
          {OneOf("up"), kId, kCoordinate, kCoordinate}},
         "touch needs down|move|up ID X Y (ID a whole number from 0)",
         true,
         &Touch},
        {"mouse",
         {{OneOf("move"), kCoordinate, kCoordinate},
          {OneOf("down|up")},
          {OneOf("down|up"), kCoordinate, kCoordinate}},
         "mouse needs down|up|move X Y",
         true,
         &Mouse},
        {"screenshot", {{kWord}}, "screenshot needs one argument", true, &Screenshot},
        {"press", {{kWord}}, "press needs one argument", true, &Press},
        {"language", {{kWord}}, "language needs a language code (EN)", false, &Language},
        {"platform", {{OneOf("android|other")}}, "platform needs android|other", false, &Platform},
        {"internet",
         {{OneOf("none|carrier|lan")}},
         "internet needs none|carrier|lan",
         false,
         &Internet},
        {"ads",
         {{OneOf("respond|request-error|show-error|close-early|hold|release")},
          {OneOf("next"), OneOf("respond|request-error|show-error|close-early")}},
         "ads needs respond|request-error|show-error|close-early|hold|release, or next and an "
         "answer",
         false,
         &Ads},
        {"focus", {{OneOf("lost")}}, "focus needs 'lost'", false, &Focus},
        {"pad",
         {{OneOf("plug|unplug"), kId}, {OneOf("down|up|tap"), kId, kWord}},
         "pad needs plug|unplug SLOT or down|up|tap SLOT BUTTON (a b x y back start left right up "
         "down)",
         false,
         &Pad},
    };
    return verbs;
}

const ScriptVerb* ScriptVerb::Find(std::string_view name) {
    const auto verbs = All();
    const auto it = std::find_if(verbs.begin(), verbs.end(),
                                 [name](const ScriptVerb& v) { return v.name == name; });
    return it == verbs.end() ? nullptr : &*it;
}

// Returns the first form of the right length whose arguments all fit. For `mouse down 3 4` the
// `move` form has three arguments but fails on its first word, the bare `down|up` form is too
// short, and the third form fits. With no arguments the inner loop does not run, so an empty form
// fits.
const std::vector<ScriptArg>* ScriptVerb::FormOf(const std::vector<std::string>& args) const {
    for (const auto& form : forms) {
        if (form.size() != args.size()) continue;
        bool fits = true;
        for (std::size_t i = 0; i < args.size() && fits; ++i)
            fits = FitsShape(form[i], args[i]);
        if (fits) return &form;
    }
    return nullptr;
}

// Works in two stages, so that the message suits the mistake. `touch down -1 2 3` fits no form and
// gets the usage text; `touch down 0 12 x` fits the first form and is told that `x` is a bad
// coordinate.
std::string ScriptVerb::Check(const std::vector<std::string>& args) const {
    const auto* form = FormOf(args);
    if (!form) return std::string(usage);
    for (std::size_t i = 0; i < args.size(); ++i) {
        double d = 0;
        // The finite test is what stops `nan`, because comparing it with the limit gives false.
        if ((*form)[i].kind == Kind::Coordinate &&
            (!Parses(args[i], d) || !std::isfinite(d) || std::abs(d) > kMaxCoordinate))
            return "bad coordinate '" + args[i] + "' (a number from -1000000 to 1000000)";
    }
    return {};
}

// The result of Parses is ignored here and in the conversions below, because Check has already
// accepted the word. Without that check a bad word would pass silently: `x` gives 0 and `12x`
// gives 12.
long long ScriptValue::Count(const std::string& s) {
    long long n = 0;
    Parses(s, n);
    return n;
}

int ScriptValue::Id(const std::string& s) {
    int n = 0;
    Parses(s, n);
    return n;
}

long long ScriptValue::SecondsAsFrames(const std::string& s) {
    double d = 0;
    Parses(s, d);
    // Rounds to the nearest frame, halves upward as `d` is not negative: 1.4 steps run one frame,
    // 1.5 run two, and less than half a step runs none.
    return std::llround(d / AutomationDriver::kFrameStep);
}

float ScriptValue::Coordinate(const std::string& s) {
    double d = 0;
    Parses(s, d);
    // Check keeps the value within a million either way, so the narrowing cannot overflow a float,
    // though it may round.
    return static_cast<float>(d);
}

}  // namespace Brivo::Kickline::App
