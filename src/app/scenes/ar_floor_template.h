#pragma once

class Component;
class SceneObject;

/// Makes `object` the floor of an augmented-reality page: a square lying flat under the page's objects, whose renderer
/// takes the page's floor picture.
Component& BuildArFloor(SceneObject& object);
