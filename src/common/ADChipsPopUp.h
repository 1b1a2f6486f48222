#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Image;
class Label;
}

// The reward pop-up: "+" and an amount of coins, or an unlocked accessory.
class ADChipsPopUp : public eng::Component {
public:
    static constexpr const char* UNLOCKED_KEY = "shop.unlocked_accessory";
    eng::Ref<eng::Label> _text;
    eng::Ref<eng::Image> ItemSprite;
    eng::Ref<eng::Image> heroSprite;
    eng::Ref<eng::GameObject> heroPanel; // holds a label with the hero's name
    eng::Ref<eng::GameObject> chipsImage;

    void Init(const std::string& coins);
    void InitAccessory(const std::string& item, const std::string& heroicon, const std::string& heroName);
    void Close();
};
