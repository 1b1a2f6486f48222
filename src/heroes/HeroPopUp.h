#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

struct Hero;
namespace eng {
class Image;
class Label;
}

// Announces a hero the player was given (the daily bonus's last gift).
class HeroPopUp : public eng::Component {
public:
    eng::Ref<eng::Label> _textName;
    eng::Ref<eng::Image> _image;

    void Init(const Hero& hero);
    void Close();
};
