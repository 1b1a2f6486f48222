#include "heroes/Heroes.h"

#include <algorithm>
#include <climits>

#include "common/ADChipsPopUp.h"
#include "common/LanguageController.h"
#include "common/PersistentInstance.h"
#include "common/SavedKey.h"
#include "heroes/HeroProgress.h"
#include "heroes/SavedChoice.h"
#include "heroes/SavedValues.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "run/Money.h"

namespace {

constexpr const char* OLD_NAME = "Vantuz Man";
constexpr const char* NEW_NAME = "Plunger Man";
constexpr const char* VANTUZ_REWARD = "VantuzReward";
// Ownership of a hero is saved under this prefix and the hero's name.
constexpr const char* SKIN_KEY_PREFIX = "Skin";

// The larger of the two heroes' saved values, for level and experience alike.
void KeepLarger(const std::string& prefix) {
    const int old = SavedValues::ReadInt(prefix + OLD_NAME, 0, INT_MIN, INT_MAX);
    const int current = SavedValues::ReadInt(prefix + NEW_NAME, 0, INT_MIN, INT_MAX);
    // With 7 saved for the old hero and 4 for the new one, 7 is kept; the old hero's entry is not
    // changed.
    eng::Prefs::SetInt(prefix + NEW_NAME, std::max(old, current));
}

} // namespace

void Heroes::Awake() {
    if (ClaimPersistentInstance(*this)) HeroSeam::Current = this;
}

void Heroes::Start() { Invoke(&Heroes::GiveVantuz, 0.2f); }

void Heroes::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (HeroSeam::Current == this) HeroSeam::Current = nullptr;
}

const Hero& Heroes::CurrentHero() const { return SavedChoice(_heroes, _currentHeroKey); }

void Heroes::SetCurrentHero(const Hero& hero) { eng::Prefs::SetInt(_currentHeroKey, hero.Index); }

int Heroes::CurrentHeroLevel() const { return eng::Prefs::GetInt(SavedKey(HeroProgress::CURRENT_LEVEL, CurrentHero().Name)); }

void Heroes::GiveVantuz() {
    const std::string oldKey = std::string(SKIN_KEY_PREFIX) + OLD_NAME;
    const std::string newKey = std::string(SKIN_KEY_PREFIX) + NEW_NAME;
    const bool hadOld = SavedValues::ReadOwned(oldKey);
    // A mark kept as another type still counts (read for what it says), so the coins are never
    // paid twice; an unreadable one counts as set, with a log line.
    const bool rewarded = eng::Prefs::HasKey(VANTUZ_REWARD) && SavedValues::ReadInt(VANTUZ_REWARD, 1, INT_MIN, INT_MAX) != 0;
    if (hadOld && SavedValues::ReadOwned(newKey) && !rewarded) {
        if (eng::GameObject* canvas = eng::Find("Canvas"); canvas && _popUp) {
            eng::GameObject& popUp = eng::Instantiate(*_popUp, &canvas->GetTransform());
            if (ADChipsPopUp* coins = popUp.GetComponent<ADChipsPopUp>()) coins->Init(std::to_string(VANTUZ_REWARD_COINS));
        }
        if (Money::Instance) Money::Instance->AddMoney(VANTUZ_REWARD_COINS, CoinSource::Other);
    }
    if (!hadOld || rewarded) return;
    KeepLarger(HeroProgress::CURRENT_LEVEL);
    KeepLarger(HeroProgress::CURRENT_XP);
    eng::Prefs::SetInt(newKey, 1);
    eng::Prefs::SetInt(VANTUZ_REWARD, 1);
}

const std::string& DisplayName(const Hero& hero) { return LanguageController::DisplayName(hero.Name, hero.RussianName); }

std::string OwnershipKey(const Hero& hero) { return SKIN_KEY_PREFIX + hero.Name; }

bool IsOwned(const Hero& hero) { return SavedValues::ReadOwned(OwnershipKey(hero)); }
