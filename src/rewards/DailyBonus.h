#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"
#include "rewards/RewardsMenu.h"

struct Hero;
namespace eng {
class GameObject;
class Image;
class Label;
}

// The menu's ladder of ten daily gifts: coins for the first nine, a hero for the tenth. The next
// gift is ready once _bonusIntervalSeconds have passed since the last one; missed days cost
// nothing. It lives on an object of its own that is active when the menu loads, so the panel opens
// by itself when a gift is ready.
class DailyBonus : public eng::Component {
public:
    static constexpr int GIFTS = 10;
    static constexpr float TICK_SECONDS = 0.5f;

    std::vector<int> _bonus{100, 150, 200, 250, 400, 500, 600, 700, 900};
    const Hero* _bonusHero = nullptr;
    int _bonusHeroIndex = 8; // the catalogue's hero that _bonusHero is taken from when the menu starts
    std::vector<eng::Ref<eng::Image>> _dailyImages;
    std::array<glm::vec4, 3> _color{glm::vec4(0.35f, 0.75f, 0.4f, 1), glm::vec4(1, 0.8f, 0.2f, 1), glm::vec4(0.4f, 0.42f, 0.5f, 1)};
    RewardsMenu _menu;
    eng::Ref<eng::GameObject> _canvas;
    const eng::Prefab* _popUp = nullptr;     // an ADChipsPopUp
    const eng::Prefab* _heroPopUp = nullptr; // a HeroPopUp
    eng::Ref<eng::Label> _timeToNextBonusText;
    eng::Ref<eng::Label> _toNextBonusText;
    eng::Ref<eng::Label> _bonusReadyText;
    int _bonusIntervalSeconds = 86400;
    std::int64_t _timeLastBonus = 0;
    int _currentDay = 0;
    std::string _currentDayKey = "CurrentDay";
    std::string _lastTimeKey = "BonusLastTime";

    // Bound to the panel's claim button.
    void GetBonus();
    void UpdateTime();

    bool BonusReady() const { return !Finished() && _remainingTime() < 0; }
    bool Finished() const { return _currentDay >= GIFTS; }
    // Whole seconds of Unix time, from the clock service.
    std::int64_t _nextBonusTime() const { return _timeLastBonus + _bonusIntervalSeconds; }
    std::int64_t _remainingTime() const;
    std::chrono::seconds _toNextBonusTime() const { return std::chrono::seconds(_remainingTime()); }

    void Start() override;

private:
    void Load();
    void Colour(int gift, int colour);
    void ColourLadder();
    eng::Routine Tick();

    bool _shownReady = false;
};
