#pragma once

#include <string>
#include <vector>

#include "player/actions/base_action.h"
#include "player/transitions/switch_fixture.h"
#include "player/tree/node.h"

/// A whole book played by the player, with probes that record the order in which the actions under test pass their
/// exit points, and taps on its nodes through the page's camera.
class BookActionTest : public SwitchTest {
protected:
    using Strings = std::vector<std::string>;

    /// With the material pool, through which pages draw their pictures and text.
    BookActionTest();

    /// Probes have ids from here on; a probe completes at once when invoked, and the fixture notes its name.
    static constexpr int FIRST_PROBE = 1000;

    /// `action` with relations from each exit word to a probe that records "<id>:<word>".
    BookBuilder::Action Probed(BookBuilder::Action action, const std::vector<std::string>& words);
    /// `scene` with the probes made so far, which any scene of the book may invoke.
    BookBuilder::Scene WithProbes(BookBuilder::Scene scene);
    /// Writes the book, loads it and runs until its first page shows, listening to the probes from the start.
    void Open(BookBuilder::Book book);

    /// The probes fired since the last call, in order.
    Strings Fired() { return std::exchange(fired, {}); }

    BookPlayer::Actions::BaseAction& ActionById(int id) const { return *player.project->FindAction(id); }
    template <class Kind>
    Kind& ActionById(int id) const {
        return dynamic_cast<Kind&>(ActionById(id));
    }
    BookPlayer::Node& NodeById(int id) const { return *player.project->FindNode(id); }
    void Invoke(int id, std::string_view word) { ActionById(id).InvokeMethod(word); }

    /// Where a world point of the current scene shows on the screen.
    Vec2 ScreenPointOf(Vec3 world) const;
    /// The world point of the current scene at that fraction of the view (0 to 1 along each axis), at z = 0.
    Vec3 WorldPointAt(Vec2 viewport) const;
    /// How loud a tone of `hertz` is over the next tenth of a second, leaving out what was mixed before now.
    float Loudness(float hertz) { return Listen(0.1s).Between(0.05f, 0.1f).LoudnessAt(hertz); }
    /// Taps the middle of a node.
    void TapNode(int id) { Tap(ScreenPointOf(NodeById(id).Object().Position())); }

private:
    void ListenToProbes();

    std::vector<BookBuilder::Action> probes;
    std::vector<std::string> probeNames;
    Strings fired;
    bool listening = false;
};
