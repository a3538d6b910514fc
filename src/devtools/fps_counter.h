#pragma once

#include <limits>
#include <string>

#include "engine/scene/component.h"

namespace Ui {
class Text;
}

/// Shows, and can log, the average frame rate of each window of `checkTime` seconds, with the lowest and highest.
class FPSCounter final : public Component {
public:
    void StartCount();
    void StopCount();

    Ref<Ui::Text> avgText, minText, maxText;
    std::string avgTextPrefix = "avg FPS: ", minTextPrefix = "min FPS: ", maxTextPrefix = "max FPS: ";
    float checkTime = 1;
    bool useLog = false, countMinMax = false;

protected:
    void OnStart() override;

private:
    static constexpr float LARGEST = std::numeric_limits<float>::max();

    void OnUpdate() override;
    void Report();

    float _checkTimer = 0, _dtSum = 0;
    int _dtCnt = 0;
    float _dtMin = LARGEST, _dtMax = -LARGEST;
};
