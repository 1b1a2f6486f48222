/*
 * Drives one case slot. Init hands it a shared Case and an index, and the slot then redraws itself
 * from that case twice a second while enabled. Taps are passed to CaseHandler, which is asked to
 * start the opening, load the reward or shorten the wait. The reduce-time panel serves several
 * slots, so its button's listener and its _listener field have to change together: OpenCase moves
 * both to the tapped slot, CaseTimeAd asks for the video, and ReduceTime detaches them and hides
 * the panel.
 */
#include "cases/CaseUI.h"

#include "common/AudioController.h"
#include "ads/AdsHandler.h"
#include "cases/Case.h"
#include "cases/CaseHandler.h"
#include "cases/CaseHandlerUI.h"
#include "cases/CaseText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"

namespace {

void SetActive(const eng::Ref<eng::GameObject>& o, bool active) {
    if (eng::GameObject* g = o.Get()) g->SetActive(active);
}

} // namespace

void CaseUI::OnEnable() {
    _sinceUpdate = 0;
    ShowHint();
}

void CaseUI::Update() {
    // Unscaled time, so the countdown goes on being redrawn when the game's time scale is 0.
    _sinceUpdate += eng::Time::UnscaledDeltaTime();
    if (_sinceUpdate < UPDATE_SECONDS) return;
    // Set to zero rather than reduced by the interval: one long frame gives one redraw, not
    // several to catch up.
    _sinceUpdate = 0;
    UpdateTime();
}

// Once ever, the first time a slot with a case that has to wait is seen.
void CaseUI::ShowHint() {
    // An empty slot or a case with no wait returns before the mark is written, so neither uses up
    // the hint. Any saved value but 0 counts as shown.
    if (!_case || _case->TimeToOpen == 0 || eng::Prefs::ReadInt(HAD_CASE_KEY, 0) != 0) return;
    SetActive(reduceTimeHintPanel, true);
    eng::Prefs::SetInt(HAD_CASE_KEY, HAD_CASE_SHOWN);
    eng::Prefs::Flush();
}

void CaseUI::Init(std::shared_ptr<Case> activeCase, int index) {
    _case = std::move(activeCase);
    // An index of -1 goes with a null case; UpdateTime and OpenCase test both.
    _index = _case ? index : -1;
    for (std::size_t i = 0; i < _shelfModels.size(); ++i)
        SetActive(_shelfModels[i], _case && static_cast<int>(_case->Rarity) == static_cast<int>(i));
    if (!_case) {
        ShowEmpty();
        return;
    }
    SetActive(_emptyText, false);
    if (eng::Image* icon = _icon.Get()) {
        icon->GetGameObject().SetActive(true);
        // A picture number outside _sprites leaves the icon's former picture in place.
        if (_case->Sprite >= 0 && static_cast<std::size_t>(_case->Sprite) < _sprites.size()) icon->sprite = _sprites[static_cast<std::size_t>(_case->Sprite)];
    }
    // A slot that is still inactive leaves the hint to OnEnable.
    if (GetGameObject().ActiveInHierarchy()) ShowHint();
    UpdateTime();
}

// Hides what Init and UpdateTime turn on for a case, so a slot that has been emptied keeps nothing
// of its last one.
void CaseUI::ShowEmpty() {
    SetActive(_emptyText, true);
    if (eng::Label* time = _time.Get()) time->GetGameObject().SetActive(false);
    if (eng::Image* icon = _icon.Get()) icon->GetGameObject().SetActive(false);
    if (eng::Image* background = _background.Get()) background->color = _colors[EMPTY];
}

void CaseUI::UpdateTime() {
    if (!_case || _index == -1) {
        ShowEmpty();
        return;
    }
    eng::Image* background = _background.Get();
    eng::Label* time = _time.Get();
    if (time) time->GetGameObject().SetActive(true);
    ColourIndex state = CLOSED;
    // The wait is tested first, and what is left is either ready or not started. A started case
    // with 3725 seconds to go is WAITING and reads "01:02:05".
    if (_case->OpenStarted && !_case->CanOpen()) {
        state = WAITING;
        if (time) CaseText::AssignCountdown(time->text, _case->RemainingSeconds());
    } else {
        state = _case->CanOpen() ? CAN_OPEN : CLOSED;
        if (time) CaseText::Assign(time->text, state == CAN_OPEN ? CaseText::Open() : CaseText::Closed());
    }
    // The state is the index into _colors, so the colours must be set in the order of ColourIndex.
    if (background) background->color = _colors[state];
}

void CaseUI::OpenCase() {
    if (!_case || _index == -1) return;
    CaseHandler* store = CaseHandler::Instance;
    bool sounded = false;
    if (!_case->OpenStarted) {
        if (store) store->StartOpenCase(*_case, _index);
    } else if (_case->CanOpen()) {
        // The menu's OpenCase ends with the press sound: one tap, one sound.
        if (CaseHandlerUI* ui = CaseHandlerUI::Instance) {
            // False when the menu has no OpenCase set; the slot then plays the press sound itself
            // at the end.
            sounded = static_cast<bool>(ui->_menu.OpenCase);
            ui->OpenCaseWindow();
        }
        if (store) store->LoadDataCase(*_case, _index);
    } else if (eng::GameObject* panel = reduceTimePanel.Get()) {
        panel->SetActive(true);
        // The panel is shared by the slots: its button asks for one video, for the slot tapped last.
        if (ReduceTimePanel* reduce = panel->GetComponent<ReduceTimePanel>())
            if (eng::Button* button = reduce->reducebutton.Get()) {
                // The former slot's handler goes before this one is added, or one press would ask
                // for a video for each. It also keeps a slot tapped twice registered once.
                if (CaseUI* last = reduce->_listener.Get()) button->onClick.Remove(last, &CaseUI::CaseTimeAd);
                button->onClick.Add(this, &CaseUI::CaseTimeAd);
                reduce->_listener = this;
            }
    }
    UpdateTime();
    if (!sounded && AudioController::Instance) AudioController::Instance->PlayPressButton();
}

void CaseUI::CaseTimeAd() {
    if (AdsHandler::Instance) {
        eng::Tally::Count("cases.video.asked");
        // The video ends later, so the callback holds a reference it can test, not a bare pointer
        // to a slot that may be gone.
        const eng::Ref<CaseUI> self = this;
        AdsHandler::Instance->ShowRewardedAd([self] {
            if (CaseUI* slot = self.Get()) slot->ReduceTime();
        });
    }
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}

void CaseUI::ReduceTime() {
    if (eng::GameObject* panel = reduceTimePanel.Get()) {
        if (ReduceTimePanel* reduce = panel->GetComponent<ReduceTimePanel>()) {
            if (eng::Button* button = reduce->reducebutton.Get())
                if (CaseUI* last = reduce->_listener.Get()) button->onClick.Remove(last, &CaseUI::CaseTimeAd);
            // Cleared along with the handler, so the next tap does not try to remove one that is
            // no longer there.
            reduce->_listener = nullptr;
        }
        panel->SetActive(false);
    }
    if (_case && CaseHandler::Instance) CaseHandler::Instance->ReduceTime(*_case, _index);
    UpdateTime();
}
