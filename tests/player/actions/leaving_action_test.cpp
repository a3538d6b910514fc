/*
 * Fills one page with actions of many kinds, starts them together and checks that nothing outlives
 * the page. A Census counts live objects, tweens and sound sources; each leak test takes a
 * baseline after a first round, then leaves after different numbers of frames and waits for the
 * counts to return to it. The popup test starts six actions by name and compares positions and
 * sound time before, during and after the pause. The durations in the page's records and the run
 * times in the tests depend on each other, so change them together.
 */
#include <fmt/format.h>

#include <set>

#include "book_action_test.h"
#include "engine/audio/audio_source.h"
#include "movie_maker.h"
#include "player/actions/media/audio_action.h"
#include "tween/tween.h"

// A page on which every kind of action runs at once, left by a page change, by an unload, and covered by a popup.
namespace {

using namespace BookBuilder;

constexpr int PAGE = 300, PAGE_2 = 400, POPUP_SCENE = 500;
/// The page's camera node.
constexpr int CAMERA = PAGE + 1;
constexpr int QUAD = 100, GLOWING = 101, FLIP = 102, PATH = 103, BEE = 104, SCREEN = 106, SPARKS = 107, READER = 108,
              BOX = 109, WHEEL = 110, PIECE = 111, BELL = 112;
constexpr int TIMER = 1, TRANSFORM = 2, ANIMATOR = 3, AUDIO = 4, PARTICLES = 5, PATH_WALK = 6, LEAVE = 7,
              OPEN_POPUP = 8;
constexpr float HIGH = 660;
/// Longer than any run below, so that whatever a page change leaves running shows in the count.
constexpr float LONG = 60;

/// What lives at one moment: objects, tweens and sound sources.
struct Census {
    // The initialisers read the counters when a Census is created, so declaring one takes a
    // snapshot and its place in a test matters. It does not follow later changes.
    int objects = SceneObject::LiveCount(), tweens = Tween::Count(), sounds = AudioSource::LiveCount();
    bool operator==(const Census&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it when a comparison fails, so the
// message shows three counts instead of raw bytes.
void PrintTo(const Census& census, std::ostream* out) {
    *out << census.objects << " objects, " << census.tweens << " tweens, " << census.sounds << " sound sources";
}

BookBuilder::Action Kind(const char* type, int id, Table keys = nullptr) {
    BookBuilder::Action action(type, id);
    // Keys are null by default, which stands for an action with nothing but its type and id.
    if (keys) {
        for (const auto& [name, value] : keys) action.Set(std::string(name.Text()), value);
    }
    return action;
}

Table Key(float time, Value value) {
    return {{"time", time}, {"value", value}};
}

/// One action of every kind, most of them busy for seconds once started, over the nodes they need.
BookBuilder::Scene BusyPage() {
    const Table frame{{"vertices", Vec3Array{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
                      {"uv0", Vec2Array{{0, 0}, {1, 0}, {0, 1}}},
                      {"indices", List{IntArray{0, 1, 2}}},
                      {"materials", List::New()}};
    const Table emitter{{"life_color", List{Color32{255, 255, 255, 255}, Color32{255, 255, 255, 255}}},
                        {"life_time", Vec2(2, 2)},
                        {"count", 50},
                        {"rate", 10.0f},
                        {"prewarm", true}};
    // Moves the quad four units in four seconds, as long as the animator's own duration, so it is
    // still on its way when the popup test compares positions.
    const List tracks{
        Table{{"object", QUAD},
              {"properties",
               List{Table{{"name", "position"}, {"points", List{Key(0, Vec3(0, 0, 0)), Key(4, Vec3(4, 0, 0))}}}}}}};
    // The actions with named ids are those that the tests single out; the rest take part only
    // through StartAll. Timer, Transform, Particle and Path last five seconds: the popup test lets
    // them run for one and then waits five more, in which they would finish if they were not held.
    // Node ids start at 100, clear of the action ids. An action added here joins the leak tests by
    // itself, unless it changes the page, in which case ChangesThePage must name it.
    return SwitchTest::Page(PAGE, SwitchTest::FIRST)
        .Add(Node("quad", QUAD).Component("mesh", Quad(2, 2)))
        .Add(Node("glowing", GLOWING).At({2, 2, 0}).Component("glow_mesh", Table{{"width", 2.0f}, {"height", 2.0f}}))
        .Add(Node("flip", FLIP).Component("frame_animation", Table{{"frames", List{frame, frame, frame, frame}}}))
        .Add(Node("path", PATH).Component("curvepath", Table{{"vertexes", List{Vec3(0, 0, 0), Vec3(4, 0, 0)}}}))
        .Add(Node("bee", BEE).At({-2, -2, 0}).Component("mesh", Quad(1, 1)))
        .Add(Node("screen", SCREEN).Component("video", Table{{"key", "movie"}, {"width", 4.0f}, {"height", 3.0f}}))
        .Add(Node("sparks", SPARKS).At({3, 0, -1}).Component("particles", emitter))
        .Add(Node("reader", READER).Component("audio", Table{{"key", "high"}}).Component("karaoke", Table::New()))
        .Add(Node("box", BOX)
                 .Component("ui_text", Table{{"content", "The owl counts the stars."},
                                             {"font", "Andika"},
                                             {"font_size", 30},
                                             {"size", Vec2(250, 120)},
                                             {"expand_size", Vec2(250, 120)},
                                             {"expand_speed", 0.5f}}))
        .Add(Node("wheel", WHEEL).At({-3, 2, 0}).Component("mesh", Quad(2, 2)))
        .Add(Node("piece", PIECE).At({-3, -2, 0}).Component("mesh", Quad(2, 2)))
        .Add(Node("bell", BELL).Component("audio", Table{{"key", "high"}}))
        .Add(Kind("Timer", TIMER, {{"time", 5}}))
        .Add(Kind(
            "Transform", TRANSFORM,
            {{"objects", List{PIECE}}, {"transform_type", "position"}, {"target_vector", Vec3(3, 3, 0)}, {"time", 5}}))
        .Add(Kind("Animator", ANIMATOR, {{"duration", 4}, {"speed", 1}, {"data", tracks}}))
        .Add(Kind("Audio", AUDIO, {{"audio", Table{{"key", "high"}}}, {"loop", true}}))
        .Add(Kind("Particle", PARTICLES, {{"object", SPARKS}, {"time", 5}}))
        .Add(Kind("Path", PATH_WALK, {{"object", BEE}, {"objects", List{PATH}}, {"time", 5}}))
        .Add(Kind("ChangeScene", LEAVE, {{"scene", PAGE_2}}))
        .Add(Kind("Popup", OPEN_POPUP, {{"scene", POPUP_SCENE}}))
        .Add(Kind("Group", 11).Add(Kind("Timer", 12, {{"time", LONG}})))
        .Add(Kind("PopupComplete", 13))
        .Add(Kind("CustomComplete", 14))
        .Add(Kind("ChangeLanguage", 15))
        .Add(Kind("Sequence", 16))
        .Add(Kind("Random", 17))
        .Add(Kind("Scenario", 18, {{"objects", List{PAGE, PAGE_2}}}))
        .Add(Kind("Tunnel", 19))
        .Add(Kind("Dispatcher", 20))
        .Add(Kind("Sender", 21, {{"dispatcher", 20}}))
        .Add(Kind("Component", 22)
                 .Add(Kind("Timer", 23, {{"time", LONG}}))
                 .Add(Kind("ComponentIn", 24))
                 .Add(Kind("ComponentOut", 25)))
        .Add(Kind("Counter", 26))
        .Add(Kind("Condition", 27, {{"counter", 26}, {"int_value", 1}, {"time", LONG}}))
        .Add(Kind("HideShow", 28, {{"objects", List{QUAD}}, {"time", LONG}}))
        .Add(Kind("CheckDirection", 29, {{"object", QUAD}}))
        .Add(Kind("ChooseColor", 30, {{"color", Color32(255, 0, 0, 255)}}))
        .Add(Kind("SceneAction", 31))
        .Add(Kind("RestartScene", 32))
        .Add(Kind("Glow", 33, {{"object", GLOWING}, {"time", 1}, {"loop", true}}))
        .Add(Kind("InteractionSequence", 34, {{"sequence_actions", List{TIMER, 12}}}))
        .Add(Kind("RenderOrder", 35, {{"value", 5}, {"objects", List{QUAD}}}))
        .Add(Kind("ToolTip", 36, {{"text", "An owl"}, {"time", LONG}}))
        .Add(Kind("Url", 37, {{"object", QUAD}, {"url", "https://example.org/owl"}}))
        .Add(Kind("SetColor", 38, {{"objects", List{QUAD}}}))
        .Add(Kind("Intersection", 39, {{"object", BEE}, {"objects", List{QUAD}}}))
        .Add(Kind("MazeOnCollision", 40))
        .Add(Kind("MazeOnSolve", 41))
        .Add(Kind("MazeOnComplete", 42))
        .Add(Kind("MazeToggleCollision", 43))
        .Add(Kind("Camera", 44, {{"object", CAMERA}, {"target_vector", Vec3(2, 0, -10)}, {"time", LONG}}))
        .Add(Kind("Drag", 45, {{"objects", List{PIECE}}, {"target_vector", Vec3(3, 0, 0)}, {"time", 0.5f}}))
        .Add(Kind("Influence", 46, {{"object", WHEEL}, {"sleep_velocity", 0.05f}}))
        .Add(Kind("Swipe", 47))
        .Add(Kind("TapTween", 48,
                  {{"objects", List{QUAD}}, {"audio", Table{{"key", "high"}}}, {"animate", true}, {"time", 2.0f}}))
        .Add(Kind("Animate", 49, {{"object", FLIP}, {"time", LONG}, {"loop", true}}))
        .Add(Kind("Video", 50, {{"object", SCREEN}}))
        .Add(Kind("Volume", 51, {{"action", AUDIO}, {"volume", 0.25f}, {"time", LONG}}))
        .Add(Kind("Karaoke", 52, {{"object", READER}}))
        .Add(Kind("UITextState", 53, {{"object", BOX}}));
}

/// The actions that change the page themselves, which the runs below start only to leave it.
bool ChangesThePage(int id) {
    // 32 is the RestartScene action. Starting any of the three would replace or cover the page
    // while StartAll is still going through its actions.
    return id == LEAVE || id == OPEN_POPUP || id == 32;
}

class LeavingActionTest : public BookActionTest {
protected:
    void OpenBusyBook() {
        Book book("busy-book");
        book.Add(BusyPage());
        // The second page has almost nothing on it, which makes it a quiet place to count from.
        book.Add(Page(PAGE_2, SECOND).Add(Kind("ChangeScene", 60, {{"scene", PAGE}})));
        book.Add(Popup(POPUP_SCENE, false));
        // The tone lasts only 0.4 seconds, so the Audio action needs its loop to be still sounding
        // in the longer runs.
        book.AddSound("high", BookBuilder::ToneSamples(HIGH, 0.4));
        // Written before the book opens, so that the video component finds its movie. It is silent
        // and lasts three seconds.
        WriteMovie(folder.Path("movie.mov"), {.shots = {{Color32{200, 100, 0, 255}, 3.0f}}, .toneHertz = 0});
        Open(std::move(book));
    }

    /// Starts every action of the busy page that does not change the page, and presses on the draggable piece and
    /// the wheel, so that the touch kinds are mid-gesture too.
    void StartAll() {
        // The list may hold empty entries, so each is tested before use. Actions inside a group or
        // component are skipped, because starting them is up to their parent.
        for (const auto& action : Current()->actions) {
            if (action && !ChangesThePage(action->id) && !action->parent) action->InvokeMethod("Start");
        }
        Step();
        // The finger goes down on the piece, is moved and stays down. The callers release it only
        // after the page has gone, so the drag is cut off in the middle.
        Press(ScreenPointOf({-3, -2, 0}));
        MoveTo(ScreenPointOf({-1, -1, 0}), 3);
    }

    void SwitchTo(int id) {
        bool switched = false;
        player.SwitchToScene(&SceneById(id), Unowned([&switched] { switched = true; }));
        // The switch takes several frames and reports its end through the callback, so the frames
        // are run until it does. A failed ASSERT returns from this helper alone; the calling test
        // records the failure and goes on.
        ASSERT_TRUE(RunUntil([&] { return switched; }));
        Settle();
    }

    void Unload() {
        bool closed = false;
        player.Unload(Unowned([&closed] { closed = true; }));
        // Unloading also ends through its callback, and until then parts of the book may still be
        // alive and would spoil a count.
        ASSERT_TRUE(RunUntil([&] { return closed; }));
    }

    /// Runs until the census is `expected`, which the fades of a change may take a moment to reach.
    void ExpectBackTo(const Census& expected) {
        // The lambda takes a new census at each try, up to three seconds. Only when that time runs
        // out does the comparison run, and it then prints the counts of both sides.
        if (!RunUntil([&] { return Census() == expected; }, 3s)) EXPECT_EQ(Census(), expected);
    }
};

TEST_F(LeavingActionTest, LeavingThePageMidFlightLeavesNoSoundTweenOrObjectBehind) {
    OpenBusyBook();
    // Going to the second page and back has both pages visited before the first count, and the
    // three seconds let the fades finish.
    SwitchTo(PAGE_2);
    SwitchTo(PAGE);
    Run(3s);
    const Census fresh;
    // A first round makes what the player makes once, such as the view of the tooltip; it leaves no tween or sound.
    StartAll();
    SwitchTo(PAGE_2);
    Release();
    Run(3s);
    // Taken on the second page, while `fresh` was taken on the first. Their object counts may
    // differ for that reason and for what is made once, so only tweens and sounds are compared
    // between them.
    const Census baseline;
    EXPECT_EQ(baseline.tweens, fresh.tweens);
    EXPECT_EQ(baseline.sounds, fresh.sounds);
    // Leaves at once, after a single frame, and after the actions have run for a while, because
    // some of them only create their tweens or sounds after the start.
    for (int frames : {0, 1, 10, 45}) {
        SCOPED_TRACE(fmt::format("left after {} frames", frames));
        SwitchTo(PAGE);
        StartAll();
        // Shows that the page is really busy. If nothing had been started, returning to the
        // baseline would prove nothing.
        EXPECT_GT(Tween::Count(), baseline.tweens);
        EXPECT_GT(AudioSource::LiveCount(), baseline.sounds);
        Step(frames);
        SwitchTo(PAGE_2);
        Release();
        ExpectBackTo(baseline);
    }
}

TEST_F(LeavingActionTest, UnloadingTheBookMidFlightLeavesNoSoundTweenOrObjectBehind) {
    // Counted before any book is open, so tweens and sounds must come back to what the bare player
    // has.
    const Census fresh;
    // A first book makes what the player makes once; it leaves no tween or sound.
    OpenBusyBook();
    StartAll();
    Unload();
    Release();
    Run(3s);
    // Now the objects that the player makes once and keeps are included, so each later round can
    // be held to the full count.
    const Census baseline;
    EXPECT_EQ(baseline.tweens, fresh.tweens);
    EXPECT_EQ(baseline.sounds, fresh.sounds);
    for (int frames : {0, 1, 10, 45}) {
        SCOPED_TRACE(fmt::format("unloaded after {} frames", frames));
        // Each round opens the whole book anew, since the unload before it left no page to start
        // from.
        OpenBusyBook();
        StartAll();
        Step(frames);
        Unload();
        Release();
        ExpectBackTo(baseline);
    }
}

TEST_F(LeavingActionTest, APopupHoldsWhatRunsAndItsClosingLetsItGoOn) {
    OpenBusyBook();
    for (int id : {TIMER, TRANSFORM, ANIMATOR, AUDIO, PARTICLES, PATH_WALK}) Invoke(id, "Start");
    std::set<int> completed;
    // Declared after the set, so it is destroyed before it. The callbacks bound to it write into
    // that set.
    const Tracked listener;
    for (int id : {TIMER, PARTICLES}) {
        ActionById(id).onComplete.Add(Bind(&listener, [&completed](int done) { completed.insert(done); }));
    }
    Run(1s);
    // Each node has its own mover: Transform moves the piece, Animator the quad and Path the bee.
    // A mover that missed the pause or the resume can be told by its index.
    auto positions = [this] {
        return std::vector{NodeById(PIECE).Object().Position(), NodeById(QUAD).Object().Position(),
                           NodeById(BEE).Object().Position()};
    };
    // The same source is read before, during and after the popup, so the action must keep it
    // across the pause and not make a new one.
    const AudioSource& sound = *ActionById<BookPlayer::Actions::AudioAction>(AUDIO).audioSource;
    player.ShowPopup(&SceneById(POPUP_SCENE));
    // The popup must be fully open before the values are taken, because they are compared exactly
    // and one more frame of movement would fail the check.
    Settle();
    const auto held = positions();
    const float heard = sound.Time();
    // With the second already run this makes six, more than the five that the timer and the sparks
    // need.
    Run(5s);
    EXPECT_EQ(positions(), held);
    EXPECT_EQ(sound.Time(), heard);
    EXPECT_TRUE(completed.empty()) << "the timer and the sparks would have run out";
    player.HidePopup();
    Settle();
    // Half a second of play brings the movers to about 1.5 seconds, still short of their ends, so
    // each must have left the place where it was held.
    Run(0.5s);
    const auto moved = positions();
    for (size_t i = 0; i < moved.size(); ++i) EXPECT_NE(moved[i], held[i]) << "mover " << i;
    EXPECT_NE(sound.Time(), heard);
    // 1, 0.5 and 4 seconds make 5.5, just past the five-second length. Both complete only if the
    // time under the popup was not counted and the time before it was kept.
    Run(4s);
    EXPECT_EQ(completed, (std::set{TIMER, PARTICLES}));
}

}  // namespace
