#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class QuestConfig;
namespace eng {
class GameObject;
class Label;
class Slider;
class Image;
}

// One row of the quest panel: the title, the progress as "7/15" with its bar, the reward, and the
// completed mark in place of the details once the quest has paid.
class QuestObjectUI : public eng::Component {
public:
    eng::Ref<eng::Label> _questName;
    eng::Ref<eng::Label> _questDescription;
    eng::Ref<eng::Label> _reward;
    eng::Ref<eng::Slider> _slider;
    eng::Ref<eng::GameObject> _questContainer;
    eng::Ref<eng::GameObject> _questCompleted;
    eng::Ref<eng::Image> _questIcon; // the row does not set it
    const QuestConfig* _quest = nullptr;

    void SetQuest(const QuestConfig* quest);
    // The title in the current language, with the booster or boss kind in capitals after it.
    void UpdateName();
};

// The quest panel. It lives on an object of its own that is awake when the menu loads, so the
// rows and the countdown are filled before the panel first opens.
class QuestsUI : public eng::Component {
public:
    static inline QuestsUI* Instance = nullptr;

    std::vector<eng::Ref<QuestObjectUI>> _questObjects;
    eng::Ref<eng::Label> _timeToUpdate;

    void SetQuests(const std::vector<QuestConfig*>& quests);
    void UpdateNames();
    void UpdateTime(std::int64_t seconds);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
