#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

struct Hero;
namespace eng {
class Animator;
class Image;
class Label;
class Slider;
}

// The reward card of an opening: the coins won, or the hero that got experience with its level
// and its progress to the next one.
class CaseCard : public eng::Component {
public:
    static constexpr const char* CURRENT_XP = "current_xp";
    static constexpr const char* CURRENT_LEVEL = "current_level";

    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Label> _name;
    eng::Ref<eng::Label> _rarity;
    eng::Ref<eng::Label> _count;
    eng::Ref<eng::Label> _level;
    eng::Ref<eng::Slider> _slider;
    eng::Ref<eng::Label> _countSlider;
    eng::Ref<eng::Label> _readyForUpgrade;
    eng::Ref<eng::Animator> _animator;
    eng::Ref<eng::Image> _questionImage;
    std::array<glm::vec4, 4> _colorRarity{}; // Common to Legendary; [0] also for the coin card
    std::vector<std::string> _coinSprites;   // [0] is the coin picture

    void Init(int count);
    void Init(const Hero& hero, int count);
    void Show();
    void NextReward();
};
