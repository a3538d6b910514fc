#pragma once

#include <string>
#include <vector>

#include "foundation/values/array.h"
#include "foundation/values/table.h"

/// A small way to describe a book in code. Each record turns into the table that the book's data file holds.
namespace BookBuilder {

/// An action record: its kind, its id, its own keys, its relations and its child actions.
class Action {
public:
    Action(std::string type, int id);

    Action& AutoStart(bool value = true);
    /// Any key of the kind, as the book format names it.
    Action& Set(std::string key, Value value);
    /// The target node.
    Action& Object(int nodeId) { return Set("object", nodeId); }
    Action& Time(float seconds) { return Set("time", seconds); }
    /// When this action passes its exit point `out`, the action `target` is invoked at its entry point `in`.
    Action& On(std::string out, int target, std::string in = "Start");
    Action& Add(Action child);

    int Id() const { return id; }
    Table ToTable() const;

private:
    int id;
    Table fields;
    List relations;
    std::vector<Action> children;
};

/// A node: its pose, its components by kind, and its child nodes.
class Node {
public:
    Node(std::string name, int id);

    Node& At(Vec3 position) { return Set("position", position); }
    Node& Scale(Vec3 scale) { return Set("scale", scale); }
    Node& Rotation(Vec3 degrees) { return Set("rotation", degrees); }
    Node& Visible(bool value) { return Set("visible", value); }
    Node& RenderOrder(int value) { return Set("render_order", value); }
    Node& Set(std::string key, Value value);
    /// A component record under its kind key: "mesh", "button", "camera" and the rest.
    Node& Component(std::string kind, Table record);
    Node& Add(Node child);

    int Id() const { return id; }
    Table ToTable() const;

private:
    int id;
    Table fields;
    Table components;
    std::vector<Node> children;
};

/// A scene: a page, the main menu, a popup or a HUD scene, with its nodes and its action graph.
class Scene {
public:
    /// `type` as the book format names it: "mainmenu", "scene2d", "popup", "hud" and the rest.
    Scene(std::string name, std::string type, int id);

    Scene& Set(std::string key, Value value);
    Scene& Add(Node node);
    Scene& Add(Action action);

    int Id() const { return id; }
    Table ToTable() const;

private:
    int id;
    Table fields;
    std::vector<Node> nodes;
    std::vector<Action> actions;
};

// Component records of the usual shapes.

/// An untextured rectangle of that size, centred on its node.
Table Quad(float width, float height);
/// A rectangle that shows the picture `textureKey`, centred on its node: a mesh record, or a look of a button.
Table QuadLook(std::string textureKey, Vec2 size);
/// A button of `uiType` ("NEXT", "PREV", "POPUP_CLOSE" ...) that shows `normalKey` and, while pressed, `activeKey`.
Table Button(std::string uiType, std::string normalKey, std::string activeKey, Vec2 size);
/// An orthographic camera that clears to `background`.
Table Camera(Color32 background, float zoom = 1);

}  // namespace BookBuilder
