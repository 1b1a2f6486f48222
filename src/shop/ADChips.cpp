/*
 * Pays coins for watched videos, with the progress of each package kept in the store. GetChips
 * saves the chosen package and opens the offer; when the video ends the offer calls OnADFinished,
 * which reads that choice back, advances the package's count or pays it out, and refreshes the
 * labels. The choice travels through the store, so it has to be saved before the offer opens.
 */
#include "shop/ADChips.h"

#include <algorithm>
#include <climits>

#include "ads/ShowAdWindow.h"
#include "common/TextFormat.h"
#include "heroes/SavedValues.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"
#include "common/ADChipsPopUp.h"

void ADChips::Start() { UpdateText(); }

void ADChips::GetChips(int count) {
    eng::Prefs::SetInt(CHOSEN_KEY, count);
    eng::GameObject* canvas = _canvas.Get();
    if (!canvas || !_showAdWindow) return;
    eng::GameObject& window = eng::World::Current().Instantiate(*_showAdWindow, &canvas->GetTransform());
    if (ShowAdWindow* offer = window.GetComponent<ShowAdWindow>())
        offer->Init([self = eng::Ref<ADChips>(this)] {
            if (ADChips* chips = self.Get()) chips->OnADFinished();
        });
    eng::Tally::Count("shop.chips.offer");
}

// A damaged count (negative, above what the package needs, not a number) would lock the package
// or never pay: it reads as the nearest sound count instead.
int ADChips::Watched(const Package& package) const {
    const std::string key = CountKey(package.number);
    const int saved = SavedValues::ReadInt(key, 0, INT_MIN, INT_MAX);
    // For the package of 3 videos a saved 7 reads as 2, so the next video pays, and a saved -4
    // reads as 0. The package must need at least one video, or the upper bound would fall below
    // the lower; Find passes over packages that don't.
    const int watched = std::clamp(saved, 0, package.videos - 1);
    if (watched != saved) eng::Debug::LogWarning("Saved \"" + key + "\" holds " + std::to_string(saved) + "; read as " + std::to_string(watched));
    return watched;
}

void ADChips::OnADFinished() {
    const int chosen = SavedValues::ReadInt(CHOSEN_KEY, 0, INT_MIN, INT_MAX);
    const Package* package = Find(chosen);
    if (!package && eng::Prefs::HasKey(CHOSEN_KEY))
        eng::Debug::LogWarning("Saved \"ADChips\" holds " + std::to_string(chosen) + ", which is no package; the video pays nothing");
    if (package) {
        const int watched = Watched(*package) + 1;
        // A package of 5 with 4 saved reaches 5 here, goes back to 0 and pays; with 3 saved it
        // only stores 4. The package of one video pays each time, so its count never rises.
        if (watched >= package->videos) {
            // The count and the coins change in one frame, so they are committed together.
            eng::Prefs::SetInt(CountKey(package->number), 0);
            if (Money::Instance) Money::Instance->AddMoney(package->coins, CoinSource::Chips);
            if (eng::GameObject* canvas = _canvas.Get(); canvas && _popUp) {
                eng::GameObject& popUp = eng::World::Current().Instantiate(*_popUp, &canvas->GetTransform());
                if (ADChipsPopUp* coins = popUp.GetComponent<ADChipsPopUp>()) coins->Init(std::to_string(package->coins));
            }
            eng::Tally::Count("shop.chips.paid");
            eng::Tally::Count("shop.chips.coins", package->coins);
        } else {
            eng::Prefs::SetInt(CountKey(package->number), watched);
        }
    }
    UpdateText();
}

const ADChips::Package* ADChips::Find(int number) const {
    // The packages come from data, so a number may have no entry; callers must handle null.
    for (const Package& p : _packages)
        if (p.number == number && p.videos > 0) return &p;
    return nullptr;
}

void ADChips::UpdateText() {
    const std::pair<int, eng::Ref<eng::Label>*> labels[] = {{2, &_textChips2}, {3, &_textChips3}, {5, &_textChips5}};
    // A label whose package is missing keeps the text it had.
    for (const auto& [number, ref] : labels)
        if (eng::Label* label = ref->Get(); label && Find(number))
            TextFormat::AssignIfChanged(label->text, TextFormat::Fraction(Watched(*Find(number)), Find(number)->videos));
}
