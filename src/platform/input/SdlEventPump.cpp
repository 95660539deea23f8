#include "platform/input/SdlEventPump.h"

#include "platform/input/Input.h"

namespace kl {

void SdlEventPump::Poll(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event, input);
}

Vec2 SdlEventPump::Screen() const {
    return m_Hooks.screenSize ? m_Hooks.screenSize() : Vec2{};
}

Vec2 SdlEventPump::MouseToScreen(int x, int y) const {
    const Vec2 k = m_Hooks.pixelsPerPoint ? m_Hooks.pixelsPerPoint() : Vec2{1.0f, 1.0f};
    const float px = static_cast<float>(x) * k.x;
    const float py = static_cast<float>(y) * k.y;
    return {px, Screen().y - py};
}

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
                    input.Reset();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) input.SetKey(KeyOf(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP:
            input.SetKey(KeyOf(e.key.keysym.sym), false);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.SetMousePosition(MouseToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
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
            input.TouchMove(static_cast<int>(e.tfinger.fingerId),
                            FingerToScreen(e.tfinger.x, e.tfinger.y));
            input.TouchUp(static_cast<int>(e.tfinger.fingerId));
            break;
        default:
            break;
    }
}

}  // namespace kl
