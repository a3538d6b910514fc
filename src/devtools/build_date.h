#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Ui {
class Text;
}

/// A label that shows the application's version followed by a suffix, such as the open book's build time.
class BuildDate final : public Component {
public:
    const std::string& Suffix() const { return _suffix; }
    void SetSuffix(std::string value);

    Ref<Ui::Text> label;

protected:
    void OnStart() override;

private:
    void Show();

    std::string _text, _suffix;
};
