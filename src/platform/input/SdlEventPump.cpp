/*
 * Drains SDL's event queue once per frame and translates each event into calls on Input or on the
 * app's hooks. Poll gathers the events and passes them one by one to Handle, in the order they
 * came. Positions become pixels with the origin at the bottom-left on the way. Controllers are
 * tracked in m_Pads, which ties SDL's instance id to a pad slot, and events from a pad without a
 * slot are dropped.
 */
#include "platform/input/SdlEventPump.h"

#include "platform/input/Input.h"

#include <algorithm>

namespace kl {
namespace {

// The top of SDL's signed 16-bit axis range: 32767 becomes 1.0 and 16384 about 0.5.
constexpr float kStickRange = 32767.0f;

// Returns false and leaves `out` alone for a button PadButton has no value for, such as a shoulder
// button, and Handle then ignores the event.
bool PadButtonOf(std::uint8_t sdl, PadButton& out) {
    switch (sdl) {
        case SDL_CONTROLLER_BUTTON_A:
            out = PadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = PadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = PadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = PadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = PadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = PadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = PadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = PadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = PadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = PadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

}  // namespace

SdlEventPump::SdlEventPump(Hooks hooks) : SdlEventPump(std::move(hooks), true) {}

SdlEventPump::SdlEventPump(Hooks hooks, bool startPads) : m_Hooks(std::move(hooks)) {
    if (startPads) StartPads();
}

void SdlEventPump::StartPads() {
    if (m_PadsStarted) return;
    // Set before the attempt, so a failed start is not tried again. m_PadsReady separately records
    // success, which the destructor needs.
    m_PadsStarted = true;
    // Pads plugged in before the start arrive as "added" events once the subsystem is up.
    m_PadsReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlEventPump::~SdlEventPump() {
    // The controllers must be closed while the subsystem is still up. Left to the member's own
    // destruction, they would be closed after the quit below.
    m_Pads.clear();
    // SDL counts subsystem starts, so only a start that succeeded is paired with a quit.
    if (m_PadsReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Takes the instance id, which stays with a pad while it is plugged in, not the device index.
// Gives -1 for a pad that was not opened here.
int SdlEventPump::SlotOf(SDL_JoystickID id) const {
    for (const auto& p : m_Pads)
        if (p.id == id) return p.slot;
    return -1;
}

// An "added" event carries a device index, which can shift as pads come and go. The instance id is
// fetched from it at once, because later events name the pad by that id.
void SdlEventPump::OpenPad(int deviceIndex, Input& input) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A repeated "added" event for an open pad must not use up a second slot.
    if (SlotOf(id) >= 0) return;
    for (int slot = 0; slot < Input::kPadSlots; ++slot) {
        // Takes the lowest free slot: if the pad in slot 0 is unplugged while slot 1 stays, the
        // next pad gets slot 0. With every slot taken the pad stays unopened.
        if (input.PadConnected(slot)) continue;
        std::unique_ptr<SDL_GameController, PadCloser> pad(SDL_GameControllerOpen(deviceIndex));
        if (!pad) return;
        m_Pads.push_back({id, slot, std::move(pad)});
        input.SetPadConnected(slot, true);
        return;
    }
}

void SdlEventPump::ClosePad(SDL_JoystickID id, Input& input) {
    const int slot = SlotOf(id);
    if (slot < 0) return;
    // Erasing the entry also closes the controller through PadCloser. The slot was read beforehand
    // because it is lost with the entry.
    std::erase_if(m_Pads, [id](const OpenedPad& p) { return p.id == id; });
    input.SetPadConnected(slot, false);
}

void SdlEventPump::RumblePads(float strength, int milliseconds) {
    // Clamped first, because converting a float outside Uint16's range is undefined. A strength of
    // 0.5 gives 32767, for both motors alike.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    for (const auto& p : m_Pads)
        SDL_GameControllerRumble(p.pad.get(), level, level, static_cast<Uint32>(milliseconds));
}

int SdlEventPump::Poll(Input& input) {
    // SDL_PeepEvents does not gather events itself, so without this call the loop would find only
    // what was already queued.
    SDL_PumpEvents();
    int handled = 0;
    SDL_Event event;
    // The call returns 1 for an event taken, 0 for an empty queue and a negative number on an
    // error, so both of the latter end the loop.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        Handle(event, input);
        ++handled;
    }
    return handled;
}

// Without the hook the size is zero, and every finger position then comes out at the origin.
Vec2 SdlEventPump::Screen() const {
    return m_Hooks.screenSize ? m_Hooks.screenSize() : Vec2{};
}

// Scales points to pixels before flipping the vertical axis, because the screen height is in
// pixels. At 2 pixels per point on a screen 1200 high, the mouse at (100, 50) becomes (200, 1100).
Vec2 SdlEventPump::MouseToScreen(int x, int y) const {
    const Vec2 k = m_Hooks.pixelsPerPoint ? m_Hooks.pixelsPerPoint() : Vec2{1.0f, 1.0f};
    const float px = static_cast<float>(x) * k.x;
    const float py = static_cast<float>(y) * k.y;
    return {px, Screen().y - py};
}

// Finger coordinates run from 0 to 1 from the top-left: (0.25, 0.25) on an 800 by 600 screen
// becomes (200, 450).
Vec2 SdlEventPump::FingerToScreen(float x, float y) const {
    const Vec2 s = Screen();
    return {x * s.x, (1.0f - y) * s.y};
}

SDL_Keycode SdlEventPump::KeyOf(SDL_Keycode key) {
    // A phone's Back button is the desktop's Escape: every Back control listens for that.
    return key == SDLK_AC_BACK ? SDLK_ESCAPE : key;
}

void SdlEventPump::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_QUIT:
            if (m_Hooks.quit) m_Hooks.quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    if (m_Hooks.quit) m_Hooks.quit();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (m_Hooks.resized) m_Hooks.resized(e.window.data1, e.window.data2);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    input.LoseFocus();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            input.LoseFocus();
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(e.cdevice.which, input);
            break;
        // Here `which` is the instance id, while for the "added" event above it is a device index.
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which, input);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Starts as PadButton::A, so it may be used only once PadButtonOf has returned true.
            PadButton button{};
            const int slot = SlotOf(e.cbutton.which);
            if (slot >= 0 && PadButtonOf(e.cbutton.button, button))
                input.SetPadButton(slot, button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int slot = SlotOf(e.caxis.which);
            const float value = static_cast<float>(e.caxis.value) / kStickRange;
            // SDL's vertical axis grows downwards; the engine's up is positive.
            if (slot >= 0 && e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                input.SetPadStickX(slot, value);
            if (slot >= 0 && e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                input.SetPadStickY(slot, -value);
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat) input.SetKey(KeyOf(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP:
            // Goes through the same KeyOf as the press. Otherwise a phone's Back would press
            // Escape and release another key, leaving Escape held.
            input.SetKey(KeyOf(e.key.keysym.sym), false);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.SetMousePosition(MouseToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // The event's own position is stored first, so the press or release is read where it
            // happened even if no motion event came before it.
            input.SetMousePosition(MouseToScreen(e.button.x, e.button.y));
            input.SetMouseButton(e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
            input.TouchDown(static_cast<int>(e.tfinger.fingerId),
                            FingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            input.TouchMove(static_cast<int>(e.tfinger.fingerId),
                            FingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            // TouchUp takes no position, so the place of the lift is stored first. PointerRouter
            // decides by it whether the release is over the pressed button.
            input.TouchMove(static_cast<int>(e.tfinger.fingerId),
                            FingerToScreen(e.tfinger.x, e.tfinger.y));
            input.TouchUp(static_cast<int>(e.tfinger.fingerId));
            break;
        default:
            break;
    }
}

}  // namespace kl
