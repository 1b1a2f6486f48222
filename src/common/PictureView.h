#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Image;
}

// Shows the picture its Image names ("hero_3", "ability_9", "toilet_2", ...) as shapes under the
// image, the game's stand-in for sprites: when the name changes, the old shapes go and `paint`
// builds the new ones. The pictures themselves are drawn by whoever fills `paint`.
class PictureView : public eng::Component {
public:
    // Builds the picture's shapes under `view` and returns their root, or null for a name it does
    // not draw.
    using Painter = std::function<eng::GameObject*(eng::GameObject& view, const std::string& picture)>;
    Painter paint;

    void LateUpdate() override;

    const std::string& Shown() const { return _shown; }

private:
    void Rebuild(const std::string& picture);

    eng::Ref<eng::Image> _image;
    eng::Ref<eng::GameObject> _shapes;
    std::string _shown;
};
