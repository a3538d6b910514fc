#pragma once

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace Ui {

/// Shows one of some options. A click lists them all over everything else, below it or, without room there, above.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    /// Raised by every change, the program's too.
    Event<int> onValueChanged;
    /// Makes one row of the list, which gets the drop-down's size; its first text gets the option.
    Template<Button> itemTemplate;

    void SetOptions(std::vector<std::string> names);
    int Value() const { return value; }
    void SetValue(int index);
    /// The chosen option; empty without options.
    std::string Caption() const;
    void SetCaptionText(Text* label);

    bool IsOpen() const { return list; }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    int OptionCount() const { return static_cast<int>(options.size()); }
    void AddBlocker(SceneObject& parent);
    void AddItem(SceneObject& parent, int index, float rowsUp);
    bool HasRoomBelow() const;
    void ShowCaption();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> captionText;
    Ref<SceneObject> list;
};

}  // namespace Ui
