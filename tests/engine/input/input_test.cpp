/*
 * Feeds input in two ways and reads the state that each frame shows. Some tests queue pointer
 * events directly on Input; others push SDL events and let Window translate them. Queued input
 * becomes visible when a frame is stepped, whereas a request to quit shows on the window at once.
 */
#include <SDL.h>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ASwipeThatArrivesAllAtOnceIsSpreadOverFrames) {
    Input& input = Service<Input>();
    input.Queue(Input::PointerButton{{10, 10}, true});
    input.Queue(Input::PointerMove{{90, 10}});
    input.Queue(Input::PointerButton{{90, 10}, false});
    // One frame takes the press alone, although the move and release are already waiting. Merged
    // into a single frame, the swipe would have no visible path.
    Step();
    EXPECT_TRUE(input.Pointer().pressed);
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
    Step();
    EXPECT_TRUE(input.Pointer().held && !input.Pointer().pressed);
    EXPECT_EQ(input.PointerPosition(), Vec2(90, 10));
    Step();
    EXPECT_TRUE(input.Pointer().released);
}

TEST_F(InputTest, APortraitScreenIsCentredInTheWindow) {
    Screen::SetPortrait(true);
    // The width is three quarters of the height, 240 * 3 / 4 = 180, and 70 pixels stay free to the
    // left of it.
    EXPECT_EQ(Screen::Size(), IntVec2(180, 240));
    EXPECT_EQ(Screen::Origin(), IntVec2(70, 0));
}

// What the system reports, as the window turns it into our input.
TEST_F(InputTest, SystemEventsBecomeThePointerKeysGravityAndQuit) {
    const auto send = [](SDL_Event event) {
        SDL_PushEvent(&event);
        // Pumping right after the push turns the event into input before the next one is sent.
        Service<Window>().PumpEvents();
    };
    SDL_Event sensor{.sensor = {.type = SDL_SENSORUPDATE, .data = {0, 0, SDL_STANDARD_GRAVITY}}};
    send(sensor);
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .y = 40}};
    send(press);
    Step();
    const Input& input = Service<Input>();
    // The sensor's metres per second squared become units of gravity with the sign reversed, so
    // standard gravity on z reads -1.
    EXPECT_EQ(input.Acceleration(), Vec3(0, 0, -1));
    EXPECT_TRUE(input.Pointer().pressed);
    // SDL counts y down from the top and the input counts up from the bottom, at pixel centres:
    // 240 - 40 - 0.5 = 199.5.
    EXPECT_EQ(input.PointerPosition(), Vec2(0.5f, 199.5f));

    // The V key of a Cyrillic layout.
    SDL_SetClipboardText("ёлка");
    // The scancode names the key's place and the sym its letter, so the paste shortcut has to be
    // recognised by the scancode.
    SDL_Event paste{.key = {.type = SDL_KEYDOWN,
                            .state = SDL_PRESSED,
                            .keysym = {.scancode = SDL_SCANCODE_V, .sym = u'м', .mod = KMOD_LCTRL}}};
    send(paste);
    SDL_Event escape{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}};
    send(escape);
    Step();
    // Escape acts as the back button and leaves no keystroke, so the pasted text is the sole one
    // below.
    EXPECT_TRUE(input.Back().pressed);
    ASSERT_EQ(input.Keystrokes().size(), 1u);
    EXPECT_EQ(input.Keystrokes()[0].text, "ёлка");
    EXPECT_FALSE(Service<Window>().CloseRequested());
    send(SDL_Event{.type = SDL_QUIT});
    EXPECT_TRUE(Service<Window>().CloseRequested());
}

}  // namespace
