#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Image;
}

namespace content {

struct HeroCatalogue;

// Draws the picture an Image names ("hero_3", "ability_9", "toilet_2", "rarity_1") as UI shapes
// in the catalogue's colours, under the image: the cards, the pop-ups and the ability button show
// their pictures this way. The shapes are rebuilt only when the name changes.
class PictureView : public eng::Component {
public:
    const HeroCatalogue* catalogue = nullptr;
    void LateUpdate() override;

    const std::string& Shown() const { return _shown; }

private:
    void Rebuild(const std::string& picture);

    eng::Ref<eng::Image> _image;
    eng::Ref<eng::GameObject> _shapes;
    std::string _shown;
};

// Adds the view to an image object; the picture fills the square of its rect.
PictureView& ShowPictures(eng::GameObject& image, const HeroCatalogue& catalogue);

// The colour a rarity is shown in (Common grey, Rare blue, Epic purple, Legendary gold, Special pink).
glm::vec4 RarityColour(int rarity);

} // namespace content
