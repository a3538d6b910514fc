/*
 * Rebuilds trees of nested layout groups and queues those that need it. MarkLayoutDirty climbs to
 * the outermost group and queues it once; Flush then measures and arranges each queued tree,
 * widths before heights. Measuring runs from the leaves up, as a group builds on its children's
 * answers, and arranging from the root down, as a child divides the size that its parent gave it.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace Ui {
namespace {

LayoutSize Largest(LayoutSize a, LayoutSize b) {
    return {glm::max(a.min, b.min), glm::max(a.preferred, b.preferred), glm::max(a.flexible, b.flexible)};
}

LayoutSize Overridden(LayoutSize base, LayoutSize wish) {
    // Zero is a stated wish and replaces the measured value; only a negative one lets that
    // through.
    const auto pick = [](float own, float stated) { return stated >= 0 ? stated : own; };
    return {pick(base.min, wish.min), pick(base.preferred, wish.preferred), pick(base.flexible, wish.flexible)};
}

void MeasureTree(const SceneObject& object, Axis axis) {
    auto* group = FindEnabled<LayoutGroup>(object);
    if (!group) return;
    for (int i = 0; i < object.ChildCount(); ++i) MeasureTree(object.Child(i), axis);
    group->Measure(axis);
}

void ArrangeTree(const SceneObject& object, Axis axis) {
    // Ahead of the group, which shares out the rectangle as the fitter leaves it.
    if (auto* fitter = FindEnabled<ContentSizeFitter>(object)) fitter->Arrange(axis);
    auto* group = FindEnabled<LayoutGroup>(object);
    if (!group) return;
    group->Arrange(axis);
    for (int i = 0; i < object.ChildCount(); ++i) ArrangeTree(object.Child(i), axis);
}

// Widths first, because the height of a text or a grid depends on its width.
void Rebuild(const SceneObject& root) {
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        MeasureTree(root, axis);
        ArrangeTree(root, axis);
    }
}

}  // namespace

LayoutSize MeasureLayout(const SceneObject& object, Axis axis) {
    const auto* element = FindEnabled<LayoutElement>(object);
    LayoutSize size{0, 0, 0};
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        const auto* source = component.ActiveAndEnabled() ? dynamic_cast<const LayoutSource*>(&component) : nullptr;
        // The element is kept apart, as its wishes replace the largest ones even when they are
        // smaller.
        if (source && source != element) size = Largest(size, source->MeasureLayout(axis));
    }
    if (element) size = Overridden(size, element->MeasureLayout(axis));
    // An element may raise min alone: with min 100 over a measured preferred of 80, preferred
    // becomes 100.
    size.preferred = glm::max(size.preferred, size.min);
    return size;
}

void MarkLayoutDirty(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent() && FindEnabled<LayoutGroup>(*root->Parent())) root = root->Parent();
    if (FindEnabled<LayoutGroup>(*root) || FindEnabled<ContentSizeFitter>(*root)) {
        Service<LayoutQueue>().Add(RectOf(*root));
    }
}

void LayoutQueue::Add(RectTransform& root) {
    if (!std::exchange(root.layoutQueued, true)) roots.emplace_back(root);
}

// A root counts as queued until its rebuild ends, so that the sizes which it hands out do not queue it again.
void LayoutQueue::Flush() {
    if (std::exchange(flushing, true)) return;
    // By index, with the size read anew each turn: a rebuild can add roots, which may move the
    // vector's storage, and they are handled in this same pass.
    for (size_t i = 0; i < roots.size(); ++i) {
        RectTransform* root = roots[i];
        if (!root) continue;
        ++rebuilds;
        Guarded([root] { Rebuild(root->Object()); });
        root->layoutQueued = false;
    }
    roots.clear();
    flushing = false;
}

}  // namespace Ui
