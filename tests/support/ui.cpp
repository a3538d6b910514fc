/*
 * Finds objects and labels as a user would see them, and taps them by position. Objects are
 * searched for by name, depth first from the root of all scenes, passing over whatever is
 * inactive. Labels are gathered from what the canvases show, and count if their middle lies on the
 * screen. Taps by name or text first resolve to an object, then to its centre.
 */
#include "support/ui.h"

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"
#include "support/engine_test.h"

namespace {

// For "Settings/Close", a child called "Settings" is searched for "Close" at any depth, while a
// child of another name is searched for the whole path.
SceneObject* FindWithin(const SceneObject& scope, std::string_view path) {
    const size_t slash = path.find('/');
    for (SceneObject* child : scope.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        // Without a slash, `slash` is `npos` and this compares the whole path.
        const bool named = child->Name() == path.substr(0, slash);
        if (named && slash == path.npos) return child;
        if (SceneObject* found = FindWithin(*child, named ? path.substr(slash + 1) : path)) return found;
    }
    return nullptr;
}

std::vector<Ui::Text*> VisibleLabels() {
    const Rect screen = Rect::Between({}, Screen::Size());
    std::vector<Ui::Text*> labels;
    for (Ui::Canvas* canvas : Service<Ui::Canvases>().All()) {
        for (Ui::Graphic* graphic : canvas->ShownGraphics()) {
            auto* label = dynamic_cast<Ui::Text*>(graphic);
            // Null for graphics that are not text.
            if (!label || label->GetText().empty()) continue;
            if (screen.Contains(Ui::ScreenCenterOf(label->Object()))) labels.push_back(label);
        }
    }
    return labels;
}

}  // namespace

SceneObject* FindObject(std::string_view path) {
    return FindWithin(Service<Scenes>().World(), path);
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ui::Text* label : VisibleLabels()) texts.push_back(label->GetText());
    return texts;
}

bool IsReachable(SceneObject& object) {
    // A hit on a child counts, such as the label on a button; a hit on something lying over the
    // object does not.
    const SceneObject* hit = Service<Ui::EventSystem>().HitAt(Ui::ScreenCenterOf(object)).object;
    return hit && hit->IsWithin(object);
}

void EngineTest::TapObject(SceneObject& object) {
    // Passes on a position only, and does not check that the object is on top there.
    Tap(Ui::ScreenCenterOf(object));
}

void EngineTest::TapObject(std::string_view name) {
    SceneObject* object = FindObject(name);
    if (!object) throw std::runtime_error(fmt::format("no active object is named \"{}\"", name));
    TapObject(*object);
}

// The last one, which is the likeliest to lie on top.
void EngineTest::TapText(std::string_view text) {
    std::vector<Ui::Text*> labels = VisibleLabels();
    // The whole text must match, tags included.
    std::erase_if(labels, [text](const Ui::Text* label) { return label->GetText() != text; });
    if (labels.empty()) throw std::runtime_error(fmt::format("no visible label says \"{}\"", text));
    TapObject(labels.back()->Object());
}
