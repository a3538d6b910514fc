#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

class SceneObject;

namespace Ui {

class CanvasGroup;
class Graphic;
class RectMask;

/// The graphics of one canvas as a flat list, so that a frame need not search the hierarchy. Its pointers hold until
/// the interface's structure next changes.
class CanvasContent {
public:
    /// What the groups and masks over some graphics add up to.
    struct Scope {
        size_t outer = 0;
        const CanvasGroup* group = nullptr;
        const RectMask* mask = nullptr;

        float alpha = 1;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;  ///< In the canvas's space.
    };

    void Collect(SceneObject& canvas);
    /// Works out the scopes, and which graphics show.
    void Cull(const SceneObject& canvas);
    Graphic* GraphicAt(const SceneObject& canvas, const Ray& ray);

    template <class Visitor>
    void ForEachShown(Visitor visit) const {
        for (const Entry& entry : shown) visit(*entry.graphic, scopes[entry.scope]);
    }

private:
    struct Entry {
        Graphic* graphic;
        size_t scope;
    };

    void Visit(SceneObject& object, size_t scope);
    size_t InheritGroups(const SceneObject* ancestor);
    size_t Open(const Scope& scope);
    void UpdateScopes(const Mat4& worldToCanvas);

    /// Each comes after its outer one, and the first stands for none at all.
    std::vector<Scope> scopes;
    std::vector<Entry> entries, shown;
};

}  // namespace Ui
