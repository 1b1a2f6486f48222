#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "heroes/HeroProgress.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

struct Hero;
namespace eng {
class Image;
class Label;
class Slider;
}

// The hero screen's upgrade panel: the current hero's level, experience and the coin price of the
// next level, bought with coins once the experience reaches the target.
class UpgradeController : public eng::Component {
public:
    static constexpr const char* CURRENT_LEVEL = HeroProgress::CURRENT_LEVEL;
    static constexpr const char* CURRENT_XP = HeroProgress::CURRENT_XP;

    const Hero* currentHero = nullptr;
    int level = 1;
    int xp = 0;
    int xpTarget = 0;
    int price = 0;
    eng::Ref<eng::Label> priceText;
    eng::Ref<eng::Label> xpText;
    eng::Ref<eng::Label> levelText;
    eng::Ref<eng::Label> heroName;
    eng::Ref<eng::Slider> slider;
    const eng::Prefab* _buyEffect = nullptr;
    // The buy button follows what a press would do, like the booster rows: [0] when it would be
    // refused (coins or experience short, the top level), [1] when it would buy.
    eng::Ref<eng::Image> buyButton;
    std::vector<glm::vec4> _colorButtonBuy;

    void SetHero();
    void UpdateUI();
    void BuyUpgrade();
    bool CanBuy() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ColourBuyButton();
    void SpawnBuyEffect();
    bool _subscribed = false;
};
