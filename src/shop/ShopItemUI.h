#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "heroes/Hero.h"
#include "heroes/Toilet.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"
#include "run/CoinLedger.h"

namespace eng {
class Button;
class Image;
class Label;
}
class Money;

// A colour reduced to 8 bits a channel, as a 32-bit colour holds it.
glm::vec4 ToColor32(glm::vec4 colour);

// A shop card: the item's picture, name, rarity and price, and the button that buys it. The hero
// and toilet cards differ only in their item, the saved key of ownership and the name they show.
template <class Card, class Item> class ShopCardUI : public eng::Component {
public:
    using CardBase = ShopCardUI;
    static constexpr float SWELL_SCALE = 1.1f;
    static constexpr float SWELL_SECONDS = 0.2f;
    static constexpr float SHRINK_SECONDS = 0.3f;
    static constexpr float GONE_SECONDS = 0.5f;

    const Item* _item = nullptr; // the shop's own list entry, which outlives the card
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Label> _nameText;
    eng::Ref<eng::Label> _rarityText;
    eng::Ref<eng::Label> _priceText;
    eng::Ref<eng::Image> _backgroundButtonPriceText;
    glm::vec4 _buttonPriceActiveColor{0.2f, 0.72f, 0.35f, 1};
    glm::vec4 _buttonPriceInactiveColor{0.42f, 0.42f, 0.48f, 1};
    const eng::Prefab* _particlesBuy = nullptr;
    eng::Ref<eng::Image> _backgroundImage;
    eng::Ref<eng::Image> _rarityImage;
    std::vector<glm::vec4> _rarityColor; // indexed by ItemRarity
    eng::Event<Card&> ItemBought;
    eng::Ref<Money> _money;
    eng::Ref<eng::Button> _priceButton; // pressed to buy; off once the purchase is made

    void Init(const Item& item);
    void Buy();
    // The price background by what the wallet holds now.
    void UpdatePriceColor();
    bool Bought() const { return _bought; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Farewell();
    void ShowName();
    bool _bought = false;
    eng::Ref<Money> _listening;
    bool _followsLanguage = false;
};

class ShopItemUI : public ShopCardUI<ShopItemUI, Hero> {
public:
    static constexpr std::string_view OWNED_KEY = "Skin";
    static constexpr CoinSink SINK = CoinSink::Heroes;
};

class ShopToiletUI : public ShopCardUI<ShopToiletUI, Toilet> {
public:
    static constexpr std::string_view OWNED_KEY = "Toilet";
    static constexpr CoinSink SINK = CoinSink::Toilets;
};

extern template class ShopCardUI<ShopItemUI, Hero>;
extern template class ShopCardUI<ShopToiletUI, Toilet>;
