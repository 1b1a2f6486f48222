#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

class CaseWindow;
namespace eng {
class GameObject;
class Label;
}

// The free coin case of the case view: 100 to 250 coins once every four hours.
class DailyCase : public eng::Component {
public:
    static constexpr float UPDATE_SECONDS = 0.5f;

    eng::Ref<eng::Label> _timeToNextBonusText;
    eng::Ref<eng::Label> _bonusReadyText;
    eng::Ref<CaseWindow> _caseWindow; // not used by the rules
    eng::Ref<eng::GameObject> _canvas;
    const eng::Prefab* _adChipsPopUp = nullptr;
    std::int64_t _timeLastBonus = 0; // Unix seconds of the last claim, minus 1
    std::int64_t _bonusIntervalSeconds = 14400;
    const std::string _lastTimeKey = "CaseLastTime";

    std::int64_t _nextBonusTime() const { return _timeLastBonus + _bonusIntervalSeconds; }
    std::int64_t _remainingTime() const;
    std::chrono::seconds _toNextBonusTime() const { return std::chrono::seconds(_remainingTime()); }

    void UpdateTime();
    void OpenCase();

    void Start() override;
    void Update() override;

private:
    float _sinceUpdate = 0;
};
