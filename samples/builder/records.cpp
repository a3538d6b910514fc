/*
 * Turns a book described in code into the nested tables of its data file. Setters write into a
 * record's fields and return the record, so calls chain, while children wait in vectors of their
 * own. Nesting happens in ToTable, which copies the fields and converts the children through
 * Tables, so one call on a scene walks its whole tree.
 */
#include "builder/records.h"

namespace BookBuilder {
namespace {

template <class Record>
List Tables(const std::vector<Record>& records) {
    // Each ToTable comes back here for its own children, so nesting of any depth works. The list
    // keeps the order of adding.
    List list;
    for (const Record& record : records) list.Add(record.ToTable());
    return list;
}

// An empty name leaves its key out, while the id is written even when it is zero.
Table Identified(std::string name, int id) {
    Table table = Table::New();
    table.Set("id", id);
    if (!name.empty()) table.Set("name", std::move(name));
    return table;
}

}  // namespace

Action::Action(std::string type, int id) : id(id), fields(Table::New()) {
    fields.Set("type", std::move(type));
    fields.Set("id", id);
}

Action& Action::AutoStart(bool value) {
    fields.Set("autostart", value);
    return *this;
}

Action& Action::Set(std::string key, Value value) {
    fields.Set(std::move(key), std::move(value));
    return *this;
}

Action& Action::On(std::string out, int target, std::string in) {
    // Relations accumulate, so one exit point can lead to several actions. The target is a bare
    // id, and nothing here checks that such an action exists.
    relations.Add(Table{{"action", target}, {"in", std::move(in)}, {"out", std::move(out)}});
    return *this;
}

Action& Action::Add(Action child) {
    children.push_back(std::move(child));
    return *this;
}

Table Action::ToTable() const {
    Table table = fields.Copy();
    if (!relations.empty()) table.Set("relations", relations);
    if (!children.empty()) table.Set("actions", Tables(children));
    return table;
}

Node::Node(std::string name, int id) : id(id), fields(Identified(std::move(name), id)), components(Table::New()) {}

Node& Node::Set(std::string key, Value value) {
    fields.Set(std::move(key), std::move(value));
    return *this;
}

Node& Node::Component(std::string kind, Table record) {
    components.Set(std::move(kind), std::move(record));
    return *this;
}

Node& Node::Add(Node child) {
    children.push_back(std::move(child));
    return *this;
}

Table Node::ToTable() const {
    Table table = fields.Copy();
    if (!components.empty()) table.Set("components", components);
    if (!children.empty()) table.Set("nodes", Tables(children));
    return table;
}

Scene::Scene(std::string name, std::string type, int id) : id(id), fields(Identified(std::move(name), id)) {
    fields.Set("type", std::move(type));
}

Scene& Scene::Set(std::string key, Value value) {
    fields.Set(std::move(key), std::move(value));
    return *this;
}

Scene& Scene::Add(Node node) {
    nodes.push_back(std::move(node));
    return *this;
}

Scene& Scene::Add(Action action) {
    actions.push_back(std::move(action));
    return *this;
}

Table Scene::ToTable() const {
    Table table = fields.Copy();
    // Both keys are written even when empty, whereas nodes and actions leave out their empty
    // lists.
    table.Set("nodes", Tables(nodes));
    table.Set("actions", Tables(actions));
    return table;
}

Table Quad(float width, float height) {
    return Table{{"width", width}, {"height", height}};
}

Table QuadLook(std::string textureKey, Vec2 size) {
    // A size of 200 by 100 gives corners at ±100 and ±50. They run counter-clockwise from the
    // bottom left, in step with uv0, and the triangles 0 1 2 and 0 2 3 share a diagonal.
    const Vec2 half = size / 2.0f;
    return Table{
        {"vertices", Vec3Array{{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}}},
        {"uv0", Vec2Array{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"indices", List{IntArray{0, 1, 2, 0, 2, 3}}},
        {"materials", List{Table{{"key", std::move(textureKey)}}}}};
}

Table Button(std::string uiType, std::string normalKey, std::string activeKey, Vec2 size) {
    return Table{{"ui_type", std::move(uiType)},
                 {"normal", QuadLook(std::move(normalKey), size)},
                 {"active", QuadLook(std::move(activeKey), size)}};
}

Table Camera(Color32 background, float zoom) {
    return Table{{"projection", "orthographic"}, {"background", background}, {"zoom", zoom}};
}

}  // namespace BookBuilder
