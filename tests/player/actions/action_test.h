#pragma once

#include <string>
#include <vector>

#include "player/actions/base_action.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "support/engine_test.h"

/// A page built from data tables and played the way the scene switch plays it, with probes that record the order
/// in which the actions under test pass their exit points.
class ActionTest : public EngineTest {
protected:
    /// Probes have ids from here on; a probe completes at once when invoked, and the fixture notes its name.
    static constexpr int FIRST_PROBE = 1000;
    static constexpr int PAGE_ID = 900;

    /// An action record of `type` with id `id`.
    static Table Action(const char* type, int id, Table keys = nullptr);
    /// A relation from `out` of the owner to `in` of action `target`.
    static Table Link(const char* out, int target, const char* in = "Start");
    /// A node with a 2 × 2 quad mesh, at `position`.
    static Table Quad(int id, Vec3 position = {0, 0, 0});
    /// A node with a 2 × 2 quad of its own material that takes touches once a user needs it to: the collider is
    /// made from "indices", here every triangle of the quad's four corners.
    static Table Shape(int id, Vec3 position = {0, 0, 0});

    /// Adds relations to `record` from each exit word to a probe that records "<id>:<word>", or "<id>:<word>2" and
    /// so on for a word given again.
    Table Probed(Table record, std::vector<std::string> words);

    /// Builds the page from `actions` and `nodes`, and plays it: reset, wake and auto-start.
    BookPlayer::Scene& Play(List actions, List nodes = nullptr);
    BookPlayer::Actions::BaseAction& ActionById(int id) const { return *project->FindAction(id); }
    BookPlayer::Node& NodeById(int id) const { return *project->FindNode(id); }
    void Invoke(int id, std::string_view word) { ActionById(id).InvokeMethod(word); }

    /// The probes fired since the last call, in order.
    std::vector<std::string> Fired();

    BookPlayer::Project* project = nullptr;
    BookPlayer::Scene* scene = nullptr;
    /// The page's "type" as the book format names it.
    const char* pageType = "scene2d";

private:
    List probes = List::New();
    std::vector<std::string> probeNames;
    std::vector<std::string> fired;
};
