#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

struct BoosterConfig;
namespace eng {
class GameObject;
class Image;
class Label;
class Localization;
}

// One row of the menu's booster panel: the kind's bought levels as pips, the duration the next
// level gives on the next pip, and the buy button with its price ("MAX LEVEL" at the top).
class BoosterUpgrade : public eng::Component {
public:
    eng::Ref<eng::Image> _buyButton;
    eng::Ref<eng::Label> _priceButton;
    std::vector<eng::Ref<eng::Image>> _levelsImage; // one pip per level, at least MaxLevel
    eng::Ref<eng::Label> _durationText;
    const BoosterConfig* _booster = nullptr;
    std::vector<glm::vec4> _colorButtonBuy; // [0] cannot pay, [1] can pay (and at the top)
    std::vector<glm::vec4> _colorLevel;     // [0] the next pip, [1] bought, [2] beyond the next
    eng::Ref<eng::GameObject> _priceCoin;   // the coin sign over the price; no price, no coin at the top
    // At the top the next level's duration goes, and this one shows on the last pip what the
    // booster lasts now; the buy button, with nothing to buy, stops taking presses (drawn dimmed).
    eng::Ref<eng::Label> _topDurationText;

    const std::string& _levelKey() const;
    int Level() const;
    int CurrentPrice() const;
    int CurrentDuration() const;

    void Upgrade();
    void UpdateLevel();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool on);
    glm::vec4 ColourOf(const std::vector<glm::vec4>& colours, std::size_t i) const;

    std::string SecondsText(int seconds) const;

    std::string _durationBuffer;
    eng::Localization* _localization = nullptr;
    bool _subscribed = false;
};
