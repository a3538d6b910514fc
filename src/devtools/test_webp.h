#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Ui {
class RawImage;
}

/// Loads pictures from the streaming assets into images, to try the picture decoders on a device.
class TestWebP final : public Component {
public:
    struct WebPImages {
        Ref<Ui::RawImage> image;
        /// From the streaming assets folder.
        std::string path;
    };

    std::vector<WebPImages> webpImages;

protected:
    void OnStart() override;

private:
    Task Load(WebPImages record);
};
