/*
 * Turns data tables into a one-page project and plays it, noting which exit points the actions
 * pass. Probed gives a record extra relations to tunnel actions and keeps those tunnels in the
 * fixture; Play puts them on the page beside the actions and listens for their completion. A
 * record must therefore go through Probed before Play builds the page. Fired then hands over the
 * noted names and leaves the list empty.
 */
#include "action_test.h"

#include <fmt/format.h>

#include <map>

using namespace BookPlayer;

Table ActionTest::Action(const char* type, int id, Table keys) {
    Table record = keys ? keys : Table::New();
    record.Set("type", type);
    record.Set("id", id);
    return record;
}

Table ActionTest::Link(const char* out, int target, const char* in) {
    return {{"action", target}, {"in", in}, {"out", out}};
}

Table ActionTest::Quad(int id, Vec3 position) {
    return {
        {"id", id}, {"position", position}, {"components", Table{{"mesh", Table{{"width", 2.0f}, {"height", 2.0f}}}}}};
}

Table ActionTest::Shape(int id, Vec3 position) {
    const Table mesh{
        {"width", 2.0f}, {"height", 2.0f}, {"indices", List{IntArray{0, 1, 2, 0, 2, 3, 1, 2, 3, 0, 1, 3}}}};
    return {{"id", id}, {"position", position}, {"components", Table{{"mesh", mesh}}}};
}

Table ActionTest::Probed(Table record, std::vector<std::string> words) {
    // Relations the record already has stay in front of those to the probes.
    List relations = record["relations"].Or<List>(List::New());
    std::map<std::string, int> seen;
    for (const std::string& word : words) {
        // Play looks up the name of probe 1000 + i at probeNames[i], so the id is taken before the
        // name is added.
        const int probe = FIRST_PROBE + static_cast<int>(probeNames.size());
        const int repeat = ++seen[word];
        probeNames.push_back(repeat == 1 ? fmt::format("{}:{}", record.GetInt("id"), word)
                                         : fmt::format("{}:{}{}", record.GetInt("id"), word, repeat));
        probes.Add(Action("Tunnel", probe));
        relations.Add(Link(word.c_str(), probe));
    }
    record.Set("relations", relations);
    return record;
}

Scene& ActionTest::Play(List actions, List nodes) {
    List all = List::New();
    for (const Value& action : actions) all.Add(action);
    for (const Value& probe : probes) all.Add(probe);
    Table page{{"id", PAGE_ID}, {"type", pageType}, {"actions", all}};
    if (nodes) page.Set("nodes", nodes);
    BaseBehaviour& root = SceneObject::Create("Root").AddComponent<BaseBehaviour>();
    project = &root.CreateChild<Project>(Table{{"uuid", "book"}, {"scenes", List{page}}});
    scene = project->scenes[0];
    // The listeners go in before StartPlaying, so that actions which start by themselves are noted
    // too.
    for (size_t i = 0; i < probeNames.size(); ++i) {
        ActionById(FIRST_PROBE + static_cast<int>(i)).onComplete.Add(Unowned([this, name = probeNames[i]](int) {
            fired.push_back(name);
        }));
    }
    scene->PreparePlaying();
    scene->Object().SetActive(true);
    scene->AwakeActions();
    scene->StartPlaying();
    return *scene;
}

std::vector<std::string> ActionTest::Fired() {
    return std::exchange(fired, {});
}
