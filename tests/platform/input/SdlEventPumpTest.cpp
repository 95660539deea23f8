/*
 * Feeds hand-made SDL events to SdlEventPump and checks what reaches Input and the window
 * callbacks. The fixture's pump works with a fixed screen size and scale, so expected pixels can
 * be worked out by hand, and its tests mostly share one Input and call NewFrame themselves where a
 * frame has to pass. One test goes through Poll and SDL's own queue, and one attaches a virtual
 * controller. The last test follows SDL's controller subsystem through the life of a pump. SDL's
 * state belongs to the whole process, so these tests skip when it doesn't suit them or put back
 * what they started.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "platform/input/Input.h"
#include "platform/input/SdlEventPump.h"

namespace kl::test {
namespace {

/// A 800 × 600 pixel screen in a 400 × 300 point window (a high-DPI display).
class SdlEventPumpTest : public ::testing::Test {
protected:
    // The callbacks come in the order quit, resize, screen size, pixels per point. They write to
    // quits and resized, which are declared after the pump and so are set up later: the callbacks
    // may run from events, not from the pump's constructor.
    SdlEventPump pump{{[this] { ++quits; },
                       [this](int w, int h) {
                           resized = {static_cast<float>(w), static_cast<float>(h)};
                       },
                       [] {
                           // In pixels. A finger's 0 to 1 position is scaled by this, and the
                           // height turns y over for both fingers and mouse.
                           return Vec2{800.0f, 600.0f};
                       },
                       [] {
                           // Pixels per window point, applied to mouse positions: point 50 is
                           // pixel 100.
                           return Vec2{2.0f, 2.0f};
                       }}};
    Input input;
    int quits = 0;
    Vec2 resized;

    void Send(const SDL_Event& e) { pump.Handle(e, input); }
    // A repeat other than 0 marks a down that the system makes while a key is held.
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    // Takes window points counted from the top left, as SDL reports them. The which argument is
    // the mouse's id, where SDL_TOUCH_MOUSEID marks a click that SDL made up from a touch.
    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0,
                            Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = button;
        return e;
    }
    // Takes x and y as fractions of the window from the top left, not as points or pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // The two data fields carry the new width and height for a size change; the other window
    // events used here leave them 0.
    static SDL_Event Window(Uint8 event, int w = 0, int h = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.data1 = w;
        e.window.data2 = h;
        return e;
    }
};

TEST_F(SdlEventPumpTest, KeysAreHeldPressedAndReleasedIgnoringRepeats) {
    Send(Key(SDL_KEYDOWN, SDLK_LEFT));
    EXPECT_TRUE(input.GetKey(SDLK_LEFT));
    EXPECT_TRUE(input.GetKeyDown(SDLK_LEFT));
    input.NewFrame();
    // Sent in a new frame, because in the first one GetKeyDown would still be true from the real
    // press.
    Send(Key(SDL_KEYDOWN, SDLK_LEFT, 1));
    EXPECT_FALSE(input.GetKeyDown(SDLK_LEFT)) << "a key repeat is not a new press";
    Send(Key(SDL_KEYUP, SDLK_LEFT));
    EXPECT_FALSE(input.GetKey(SDLK_LEFT));
    EXPECT_TRUE(input.GetKeyUp(SDLK_LEFT));
}

TEST_F(SdlEventPumpTest, APhonesBackButtonIsEscape) {
    Send(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    EXPECT_TRUE(input.GetKeyDown(SDLK_ESCAPE));
    Send(Key(SDL_KEYUP, SDLK_AC_BACK));
    EXPECT_TRUE(input.GetKeyUp(SDLK_ESCAPE));
    // Down and up came within one frame, so the key counts as held until the frame ends. Both
    // events have to be turned into Escape: with the down alone, Escape would stay held.
    input.NewFrame();
    EXPECT_FALSE(input.GetKey(SDLK_ESCAPE));
}

TEST_F(SdlEventPumpTest, MouseIsInScreenPixelsFromTheBottomLeft) {
    struct Case {
        const char* name;
        SDL_Event event;
        bool held;
        Vec2 position;
    };
    // The first row works out as (100, 50) × 2 = (200, 100), then y = 600 - 100 = 500. The other
    // two rows must leave Input as it started, with no button held and the position at zero.
    const Case cases[] = {
        {"left press: points to pixels, y flipped",
         Button(SDL_MOUSEBUTTONDOWN, 100, 50),
         true,
         {200.0f, 500.0f}},
        {"right button is not the primary",
         Button(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT),
         false,
         {0.0f, 0.0f}},
        {"made up from a touch: dropped",
         Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID),
         false,
         {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Input for each row, so the press of the first row can't show up in the rows that
        // expect none.
        Input fresh;
        pump.Handle(c.event, fresh);
        EXPECT_EQ(fresh.GetMouseButton(), c.held);
        EXPECT_EQ(fresh.MousePosition(), c.position);
    }
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // Point (400, 0) is the top right corner: x = 400 × 2 = 800 and y = 600 - 0 = 600.
    motion.motion.x = 400;
    motion.motion.y = 0;
    Send(motion);
    EXPECT_EQ(input.MousePosition(), (Vec2{800.0f, 600.0f}));
    // Point (0, 300) is the bottom left corner: y = 600 - 300 × 2 = 0.
    Send(Button(SDL_MOUSEBUTTONDOWN, 0, 300));
    Send(Button(SDL_MOUSEBUTTONUP, 0, 300));
    EXPECT_TRUE(input.GetMouseButtonDown());
    EXPECT_TRUE(input.GetMouseButtonUp());
    EXPECT_EQ(input.MousePosition(), (Vec2{0.0f, 0.0f}));
}

TEST_F(SdlEventPumpTest, FingersArriveInOrderInPixelsFromTheBottomLeft) {
    // Finger 5 lands at x = 0.25 × 800 = 200, y = 600 - 0 = 600, and finger 2 at x = 800, y = 600
    // - 0.75 × 600 = 150. Finger 5 comes first although its id is higher, because the list keeps
    // the order of arrival.
    Send(Finger(SDL_FINGERDOWN, 5, 0.25f, 0.0f));
    Send(Finger(SDL_FINGERDOWN, 2, 1.0f, 0.75f));
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].id, 5);
    EXPECT_EQ(input.Touches()[0].position, (Vec2{200.0f, 600.0f}));
    EXPECT_EQ(input.Touches()[1].position, (Vec2{800.0f, 150.0f}));
    input.NewFrame();
    Send(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f));
    // The lift carries a position of its own, (0.5 × 800, 600 - 600) = (400, 0), and that must be
    // taken over even though no motion came before it. The lifted finger stays listed for this
    // frame, so index 1 is still valid.
    Send(Finger(SDL_FINGERUP, 2, 0.5f, 1.0f));
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[0].position, (Vec2{400.0f, 300.0f}));
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[1].position, (Vec2{400.0f, 0.0f})) << "ends where it was lifted";
}

TEST_F(SdlEventPumpTest, WindowEventsQuitResizeAndLetGoOnFocusLoss) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    Send(Window(SDL_WINDOWEVENT_CLOSE));
    // SDL_QUIT and the window's close each call the callback, so whoever supplies it must expect
    // more than one call.
    EXPECT_EQ(quits, 2);
    Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768));
    EXPECT_EQ(resized, (Vec2{1024.0f, 768.0f}));
    Send(Key(SDL_KEYDOWN, SDLK_b));
    Send(Button(SDL_MOUSEBUTTONDOWN, 1, 1));
    // No key up or button up is sent: losing the focus has to let go of both by itself.
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(input.GetKey(SDLK_b));
    EXPECT_FALSE(input.GetMouseButton());
}

TEST_F(SdlEventPumpTest, FocusLossAndGoingToTheBackgroundRaiseTheFlagForOneFrame) {
    SDL_Event willEnter{};
    willEnter.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event didEnter{};
    didEnter.type = SDL_APP_DIDENTERBACKGROUND;
    const std::pair<const char*, SDL_Event> cases[] = {
        {"focus", Window(SDL_WINDOWEVENT_FOCUS_LOST)},
        {"will enter the background", willEnter},
        {"did enter the background", didEnter},
    };
    for (const auto& [name, event] : cases) {
        // Does two jobs: it ends the frame of the row before, which shows that the flag lasted one
        // frame, and gives this row a clean start. The NewFrame after the loop does the same for
        // the last row.
        input.NewFrame();
        EXPECT_FALSE(input.FocusLost());
        Send(event);
        EXPECT_TRUE(input.FocusLost()) << name;
    }
    input.NewFrame();
    EXPECT_FALSE(input.FocusLost());
}

TEST_F(SdlEventPumpTest, ControllerEventsOfNoOpenedPadAreIgnored) {
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // In an added event, which is a device index; in the button and axis events below it is the
    // instance id of an opened controller. Neither 99 nor 1234 belongs to one here.
    added.cdevice.which = 99;  // no such device
    Send(added);
    EXPECT_FALSE(input.PadConnected(0));
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.which = 1234;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Send(button);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 1234;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    axis.caxis.value = -32000;
    Send(axis);
    // Looks at all the slots, since an event with an unknown id could end up in any of them.
    for (int slot = 0; slot < Input::kPadSlots; ++slot) {
        EXPECT_FALSE(input.GetPadButton(slot, PadButton::A));
        EXPECT_EQ(input.PadStickX(slot), 0.0f);
    }
}

TEST_F(SdlEventPumpTest, AControllersStickPushedUpIsUp) {
    // SDL's vertical axis grows downwards; the engine's and the menus' up is up.
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    // Whether a virtual controller can be attached depends on how SDL was built and on the
    // platform, so its absence skips the test instead of failing it.
    if (index < 0 || !SDL_IsGameController(index)) GTEST_SKIP() << "no virtual controller here";
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = index;
    Send(added);
    ASSERT_TRUE(input.PadConnected(0));
    // The added event names the device by index, but the axis and removed events name it by
    // instance id. The two numbers can differ, so neither can stand in for the other.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = id;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // Close to the end of SDL's range of -32768 to 32767. Turned over and scaled it is about 0.98,
    // hence the check for more than 0.9.
    axis.caxis.value = -32000;
    Send(axis);
    EXPECT_GT(input.PadStickY(0), 0.9f);
    // The same push must also reach the menus, as an Up command.
    ASSERT_FALSE(input.Menu().commands.empty());
    EXPECT_EQ(input.Menu().commands.back().action, MenuAction::Up);
    EXPECT_EQ(input.PadStickX(0), 0.0f) << "the other axis stays";

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = id;
    Send(removed);
    EXPECT_FALSE(input.PadConnected(0));
    // The virtual device belongs to SDL, not to the pump, and would otherwise stay attached for
    // later tests in this process.
    SDL_JoystickDetachVirtual(index);
}

TEST_F(SdlEventPumpTest, PollDrainsSdlsQueue) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Empties the queue of anything earlier, such as device events, which could otherwise mix with
    // the key pushed below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event down = Key(SDL_KEYDOWN, SDLK_SPACE);
    SDL_PushEvent(&down);
    pump.Poll(input);
    EXPECT_TRUE(input.GetKeyDown(SDLK_SPACE));
    SDL_Event probe;
    EXPECT_EQ(SDL_PollEvent(&probe), 0) << "nothing left for the next frame";
    // Pairs with the SDL_InitSubSystem above; SDL counts these calls for each subsystem.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace kl::test

namespace kl::test {
namespace {

TEST(SdlEventPumpStartTest, ControllersCanWaitForStartPadsWhichStartsThemOnce) {
    // The checks below read a state shared by the whole process, so they mean nothing if something
    // else already started controllers.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "another user holds pads";
    {
        SdlEventPump later({}, false);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "nothing started yet";
        later.StartPads();
        // The second call must not start the subsystem again. SDL counts starts, so two starts and
        // the one stop at the end of this block would leave it running, which the check after the
        // block would catch.
        later.StartPads();
        EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "started once, stopped once";
    {
        // Leaving out the second argument starts the controllers in the constructor, with no call
        // to StartPads.
        const SdlEventPump now({});
        EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "the usual pump starts them";
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

}  // namespace
}  // namespace kl::test
