#pragma once
#include <string>

#include <glm/glm.hpp>

#include "heroes/Hero.h"
#include "heroes/Toilet.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Image;
}

// An inventory card: the picture of an owned hero or toilet, pressed to choose it; its background
// shows whether it is the current one.
class InventoryItemUI : public eng::Component {
public:
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Image> _backgroundImage;
    std::string _spriteSelected = "card_selected";
    std::string _spriteUnselected = "card_unselected";
    glm::vec4 _colorSelected{1}, _colorUnselected{1};
    eng::Ref<eng::GameObject> PropsPanel, PropHolderUI_1, PropHolderUI_2, PropHolder_1, PropHolder_2;
    eng::Event<const ::Hero&> Select;
    eng::Event<const ::Toilet&> SelectToilet;

    const ::Hero* Hero() const { return _hero; }
    const ::Toilet* Toilet() const { return _toilet; }

    void Init(const ::Hero& hero);
    void Init(const ::Toilet& toilet);
    void OnSelect();
    void Selected(bool selected);
    bool IsSelected() const { return _selected; }

private:
    void ShowUnselected();
    // Entries of the inventory's own lists, which outlive its cards.
    const ::Hero* _hero = nullptr;
    const ::Toilet* _toilet = nullptr;
    bool _selected = false;
};
