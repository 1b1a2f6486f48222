#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Function.h"
#include "platform/core/Registry.h"

class Case;
class CaseUI;
namespace eng {
class GameObject;
}

// The main menu's two case operations. The menu lives above the cases, so its scene fills these in.
struct CaseMenu {
    eng::Action OpenCase;  // the case view with its camera
    eng::Action CloseCase; // back to the menu's own screen
};

// The case view's four slots. They fill themselves from the kept store when the menu starts and
// follow its changes.
class CaseHandlerUI : public eng::Component {
public:
    static inline CaseHandlerUI* Instance = nullptr;

    std::vector<eng::Ref<CaseUI>> _casesUI;
    CaseMenu _menu;
    // The opening window inside the case view: shown for an opening; when it is over it is hidden
    // and the menu closes the case view.
    eng::Ref<eng::GameObject> _openWindow;
    // The menu's canvas, where the store spawns its can't-open window.
    eng::Ref<eng::GameObject> _canvas;

    void Init(const std::vector<std::shared_ptr<Case>>& cases);
    void OpenCaseWindow();
    void CloseCaseWindow();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    std::uint32_t _subscription = 0;
};

// Shows the case view's own widgets exactly while the opening window is not up.
class CaseFixer : public eng::Component {
public:
    eng::Ref<eng::GameObject> casee;
    eng::Ref<eng::GameObject> GameCaseUI;
    // The opening's models in the room, shown with the window (and the shelf hidden meanwhile).
    eng::Ref<eng::GameObject> _stage;
    eng::Ref<eng::GameObject> _shelf;
    // The case view's back button: hidden while the opening plays, so the view cannot close under
    // a half-shown reward (Back steps through it instead).
    eng::Ref<eng::GameObject> _close;

    void Update() override;
};
