/*
 * Mirrors the case store into the menu's slots and switches the opening window on and off. Start
 * hands the store its window parent and subscribes; each CasesChanged then runs Refresh, which
 * passes the store's current list to Init. CaseFixer works apart from this by polling the window's
 * active flag.
 */
#include "cases/CaseHandlerUI.h"

#include "cases/CaseHandler.h"
#include "cases/CaseUI.h"
#include <utility>

#include "platform/core/GameObject.h"

void CaseHandlerUI::Awake() { Instance = this; }

// The store woke before the menu's slots existed, so the slots take its cases themselves.
void CaseHandlerUI::Start() {
    if (CaseHandler* store = CaseHandler::Instance) {
        store->_windowParent = _canvas;
        // The callback captures a Ref, so it does nothing once the Ref stops resolving.
        const eng::Ref<CaseHandlerUI> self = this;
        _subscription = store->CasesChanged.Add([self] {
            if (CaseHandlerUI* ui = self.Get()) ui->Refresh();
        });
    }
    Refresh();
}

void CaseHandlerUI::OnDestroy() {
    // The store outlives the menu, so its event must let go of this subscription.
    if (CaseHandler::Instance && _subscription) CaseHandler::Instance->CasesChanged.RemoveId(_subscription);
    if (Instance == this) Instance = nullptr;
}

void CaseHandlerUI::Refresh() {
    static const std::vector<std::shared_ptr<Case>> NONE;
    Init(CaseHandler::Instance ? CaseHandler::Instance->_cases : NONE);
}

// Slots past the list get null and index -1: with two cases, slots 2 and 3 do.
void CaseHandlerUI::Init(const std::vector<std::shared_ptr<Case>>& cases) {
    if (_casesUI.empty() || !_casesUI[0].Get()) return;
    for (std::size_t i = 0; i < _casesUI.size(); ++i) {
        CaseUI* slot = _casesUI[i].Get();
        if (!slot) continue;
        if (i < cases.size()) slot->Init(cases[i], static_cast<int>(i));
        else slot->Init(nullptr, -1);
    }
}

void CaseHandlerUI::OpenCaseWindow() {
    if (_menu.OpenCase) _menu.OpenCase();
    if (eng::GameObject* window = _openWindow.Get()) window->SetActive(true);
}

void CaseHandlerUI::CloseCaseWindow() {
    if (eng::GameObject* window = _openWindow.Get()) window->SetActive(false);
    if (_menu.CloseCase) _menu.CloseCase();
}

void CaseFixer::Update() {
    const eng::GameObject* window = casee.Get();
    const bool opening = window && window->ActiveSelf();
    // SetActive runs only where the flag differs, so a settled frame changes nothing.
    for (const auto& [object, shown] : {std::pair{GameCaseUI, !opening}, std::pair{_shelf, !opening}, std::pair{_close, !opening}, std::pair{_stage, opening}})
        if (eng::GameObject* o = object.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}
