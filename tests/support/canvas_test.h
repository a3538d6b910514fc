#pragma once

#include "engine/ui/graphics/image.h"
#include "support/engine_test.h"
#include "support/ui.h"

/// An overlay canvas of 320 x 240 whose units are the screen's pixels.
class CanvasTest : public EngineTest {
public:
    CanvasTest() {
        canvas.shortSide = 240;
        Step();
    }

    /// A new child at that rectangle, measured from its parent's bottom left.
    static SceneObject& Area(SceneObject& parent, Rect rect, std::string name = {}) {
        return Ui::AddRect(parent, std::move(name)).Place({0, 0}, rect.Min(), rect.Size()).Object();
    }

    /// The same, filled with a colour.
    static SceneObject& Box(SceneObject& parent, Rect rect, Color color = Colors::WHITE) {
        SceneObject& box = Area(parent, rect);
        box.AddComponent<Ui::Image>().SetColor(color);
        return box;
    }

    /// Where an object's rectangle lies, to a hundredth of a pixel.
    static Rect OnScreen(SceneObject& object) {
        const auto corners = Ui::RectOf(object).WorldCorners();
        return Rect::Between(glm::round(corners[0] * 100.0f) / 100.0f, glm::round(corners[2] * 100.0f) / 100.0f);
    }

    /// Keeps what an event is raised with.
    template <class T>
    void Record(Event<T>& event, std::vector<std::remove_cvref_t<T>>& values) {
        event.Add(Bind(&root, [&values](T value) { values.push_back(value); }));
    }

    SceneObject& root = SceneObject::Create("Canvas");
    Ui::Canvas& canvas = root.AddComponent<Ui::Canvas>();
};
