/*
 * Holds the reward from Init until the watch press hands the ads handler its own copy, so the
 * reward can still run after this window is destroyed.
 */
#include "ads/ShowAdWindow.h"

#include "ads/AdsHandler.h"
#include "common/AudioController.h"
#include "common/PopUp.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Tally.h"

void ShowAdWindow::Init(eng::Action action) {
    _action = std::move(action);
    if (eng::GameObject* window = _window.Get()) PopUp::ScaleIn(window->GetTransform());
    eng::Tally::Count("ads.window");
}

void ShowAdWindow::ShowAD() {
    if (AdsHandler::Instance) AdsHandler::Instance->ShowRewardedAd(_action);
    Close();
}

// A second press while it shrinks would only queue a second removal of the same window.
void ShowAdWindow::Close() {
    if (_closing) return;
    _closing = true;
    // With no window object to shrink, this object is destroyed directly, without the closing
    // animation.
    if (eng::GameObject* window = _window.Get())
        PopUp::ScaleOutAndDestroy(window->GetTransform(), GetGameObject());
    else
        eng::Destroy(GetGameObject());
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}
