#include "toddler.h"

#include <array>

#include "engine/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_handlers.h"

namespace {

/// Landscape and portrait, square and extreme, down to the window's smallest: the sizes a window is dragged to. They
/// are small, as the software rasteriser that draws in tests takes most of a frame's time filling pixels.
constexpr std::array<IntVec2, 8> WINDOW_SIZES{
    {{400, 300}, {320, 240}, {320, 480}, {480, 320}, {640, 480}, {360, 640}, {960, 240}, {320, 800}}};

/// How many points are tried for one that something takes a press at.
constexpr int AIMS = 30;

bool TakesPresses(Vec2 point) {
    SceneObject* hit = Service<Ui::EventSystem>().HitAt(point).object;
    return Ui::FindHandler<Ui::PointerClickHandler>(hit) || Ui::FindHandler<Ui::PointerDownHandler>(hit) ||
           Ui::FindHandler<Ui::DragHandler>(hit);
}

}  // namespace

Toddler::Toddler(uint32_t seed, std::function<void(float)> frame, std::function<Application&()> application)
    : random(seed), frame(std::move(frame)), application(std::move(application)) {}

void Toddler::Play(int64_t count) {
    for (const int64_t end = frames + count; frames < end; ++gestures) Gesture();
}

void Toddler::Gesture() {
    const int roll = Between(0, 99);
    if (roll < 40) return Tap();
    if (roll < 52) return Drag(false);
    if (roll < 64) return Drag(true);
    if (roll < 72) return LongPress();
    if (roll < 75) return Back();
    if (roll < 79) return Pause();
    if (roll < 82) return Resize();
    Idle();
}

void Toddler::Tap() {
    const Vec2 point = Somewhere();
    Send(Input::PointerButton{point, true});
    for (int held = Between(0, 3); held > 0; --held) Frame();
    Send(Input::PointerButton{point, false});
}

void Toddler::LongPress() {
    const Vec2 point = Somewhere();
    Send(Input::PointerButton{point, true});
    Wait(Uniform(0.8f, 3));
    Send(Input::PointerButton{point, false});
}

// A drag wanders for a while; a swipe is a quick, mostly sideways stroke.
void Toddler::Drag(bool swipe) {
    const Vec2 from = Somewhere();
    const Vec2 size(Screen::Size());
    const Vec2 to = swipe ? Vec2(Chance(0.5f) ? 0.05f * size.x : 0.95f * size.x, from.y + Uniform(-0.1f, 0.1f) * size.y)
                          : Anywhere();
    const int steps = swipe ? Between(2, 5) : Between(5, 40);
    Send(Input::PointerButton{from, true});
    for (int step = 1; step <= steps; ++step) {
        Send(Input::PointerMove{from + (to - from) * (static_cast<float>(step) / steps)});
    }
    Send(Input::PointerButton{to, false});
}

void Toddler::Back() {
    Send(Input::BackKey{true});
    Send(Input::BackKey{false});
}

// The window goes out of sight and comes back, now and then with a tap that waited meanwhile.
void Toddler::Pause() {
    application().SetPaused(true);
    if (Chance(0.3f)) {
        const Vec2 point = Anywhere();
        Service<Input>().Queue(Input::PointerButton{point, true});
        Service<Input>().Queue(Input::PointerButton{point, false});
    }
    application().SetPaused(false);
    Frame();
}

void Toddler::Resize() {
    Service<Window>().Resize(WINDOW_SIZES[Between(0, WINDOW_SIZES.size() - 1)]);
    Frame();
}

void Toddler::Idle() {
    Wait(Chance(0.8f) ? Uniform(0.1f, 1) : Uniform(1, 8));
}

Vec2 Toddler::Somewhere() {
    if (Chance(0.3f)) return Anywhere();
    for (int aim = 0; aim < AIMS; ++aim) {
        const Vec2 point = Anywhere();
        if (TakesPresses(point)) return point;
    }
    return Anywhere();
}

// Anywhere in the window, which may be more than the screen: the input's positions start at the screen's corner.
Vec2 Toddler::Anywhere() {
    const Vec2 window(Service<Window>().Size());
    return Vec2(Uniform(0, window.x), Uniform(0, window.y)) - Vec2(Screen::Origin());
}

// Mostly steady frames; now and then none at all, a stutter, or a stall of seconds.
float Toddler::FrameTime() {
    const float roll = Uniform(0, 1);
    if (roll < 0.80f) return 1.0f / 60;
    if (roll < 0.88f) return 0;
    if (roll < 0.98f) return Uniform(0, 0.5f);
    return Uniform(0.5f, 5);
}

void Toddler::Frame() {
    frame(FrameTime());
    ++frames;
}

void Toddler::Wait(float seconds) {
    for (float waited = 0; waited < seconds;) {
        const float length = FrameTime();
        frame(length);
        ++frames;
        waited += std::max(length, 1.0f / 60);
    }
}

void Toddler::Send(Input::RawEvent event) {
    Service<Input>().Queue(std::move(event));
    Frame();
}
