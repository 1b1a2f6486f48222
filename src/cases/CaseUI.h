#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class AdsHandler;
class Case;
namespace eng {
class Button;
class GameObject;
class Image;
class Label;
}

class CaseUI;

// The panel that offers a video to shorten a wait.
class ReduceTimePanel : public eng::Component {
public:
    eng::Ref<eng::Button> reducebutton;
    // The slot whose CaseTimeAd the button calls: the panel is shared, and the button's other
    // listener (the one that shows whether a video is there) stays.
    eng::Ref<CaseUI> _listener;
};

// One of the four case slots of the case view: the case's picture, its state by colour and
// text (OPEN, CLOSED or the countdown) and what a tap on it does.
class CaseUI : public eng::Component {
public:
    static constexpr float UPDATE_SECONDS = 0.5f;
    static constexpr const char* HAD_CASE_KEY = "HadCase";
    static constexpr int HAD_CASE_SHOWN = 123;
    enum ColourIndex { CLOSED = 0, WAITING = 1, CAN_OPEN = 2, EMPTY = 3 };

    eng::Ref<eng::Image> _background;
    eng::Ref<eng::GameObject> _emptyText;
    std::array<glm::vec4, 4> _colors{};
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Label> _time;
    std::vector<std::string> _sprites; // pictures by Case::Sprite
    std::shared_ptr<Case> _case;
    int _index = -1;
    eng::Ref<eng::GameObject> reduceTimePanel; // carries a ReduceTimePanel
    eng::Ref<eng::GameObject> reduceTimeHintPanel;
    AdsHandler* ads = nullptr; // not used by the slot's rules
    // The slot's chest on the shelf, one model per kind; the case's kind is shown, none when empty.
    std::array<eng::Ref<eng::GameObject>, 4> _shelfModels{};

    void Init(std::shared_ptr<Case> activeCase, int index);
    void OpenCase();
    void UpdateTime();
    void CaseTimeAd();
    void ReduceTime();

    void OnEnable() override;
    void Update() override;

private:
    void ShowEmpty();
    void ShowHint();
    float _sinceUpdate = 0;
};
