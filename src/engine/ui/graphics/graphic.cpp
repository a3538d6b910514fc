#include "engine/ui/graphics/graphic.h"

#include "engine/ui/canvas/canvases.h"

namespace Ui {

void Graphic::SetColor(Color value) {
    if (Assign(color, value)) SetVerticesDirty();
}

const Mesh& Graphic::GetMesh() {
    if (std::exchange(verticesDirty, false)) {
        ++Service<Canvases>().meshRebuilds;
        ownMesh.Clear();
        OnPopulateMesh(ownMesh);
    }
    return ownMesh;
}

void Graphic::OnPopulateMesh(Mesh& mesh) {
    mesh.AddQuad(GetRect(), color);
}

void Graphic::OnEnable() {
    Element::OnEnable();
    SetVerticesDirty();
}

void Graphic::OnDisable() {
    Element::OnDisable();
    for (Fade* fade : {&colorFade, &alphaFade}) StartFade(*fade, fade->target, 0);
}

void Graphic::StartFade(Fade& fade, Color target, float seconds) {
    fade.task.Stop();
    fade.target = target;
    if (seconds > 0 && ActiveAndEnabled() && fade.value != target) {
        fade.task = StartTask(RunFade(&fade, seconds));
    } else {
        fade.value = target;
    }
}

Task Graphic::RunFade(Fade* fade, float seconds) {
    const Color start = fade->value;
    for (float elapsed = Time::UnscaledDelta(); elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        fade->value = Lerp(start, fade->target, elapsed / seconds);
        co_await NextFrame();
    }
    fade->value = fade->target;
}

}  // namespace Ui
