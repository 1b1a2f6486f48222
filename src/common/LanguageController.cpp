/*
 * Settles the language at start from the saved choice or, failing that, from the device, and
 * switches it when a setter is called. A choice goes three ways: Apply updates Language and
 * notifies listeners, Prefs keeps the number for the next start, and Select starts a routine that
 * sets the localization service's locale once the service is ready. Game texts can therefore
 * change some time before the service's labels do.
 */
#include "common/LanguageController.h"

#include <algorithm>
#include <string>

#include "common/PersistentInstance.h"
#include "common/SavedSetting.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"

namespace {

constexpr int SAVED_RUSSIAN = 0;
constexpr int SAVED_ENGLISH = 1;

} // namespace

// Returns a reference to one of its arguments, so both strings must outlive the use of the result.
// With no Instance the answer is the English text.
const std::string& LanguageController::DisplayName(const std::string& english, const std::string& russian) {
    return IsRussian() && !russian.empty() ? russian : english;
}

bool LanguageController::SpeaksRussian(std::string_view systemLanguage) {
    return systemLanguage == "Russian" || systemLanguage == "Ukrainian";
}

void LanguageController::Awake() { ClaimPersistentInstance(*this); }

void LanguageController::OnDestroy() {
    // A duplicate that removes itself must not clear the pointer to the instance that stays.
    if (Instance == this) Instance = nullptr;
}

int LanguageController::_currentLanguage() const { return eng::Prefs::GetInt(_languageKey, 0); }

void LanguageController::Start() {
    // A duplicate that lost the claim in Awake may still get here; it must not touch the saved
    // choice or the locale.
    if (Instance != this) return;
    // A saved value of the wrong type is treated like a missing one, and the device's choice below
    // overwrites it.
    if (eng::Prefs::HasKey(_languageKey) && !SavedIntHasWrongType(_languageKey)) {
        const int saved = _currentLanguage();
        if (saved != SAVED_RUSSIAN && saved != SAVED_ENGLISH)
            eng::Debug::LogWarning("Saved \"" + _languageKey + "\" is " + std::to_string(saved) + ", neither 0 nor 1; English");
        // Anything but 0 reads as English: a saved 7 logs the warning and gives English, and the
        // stored 7 stays until a setter replaces it.
        const bool english = saved != SAVED_RUSSIAN;
        Apply(english ? Languages::English : Languages::Russian);
        Select(english ? "en" : "ru");
        return;
    }
    if (eng::Prefs::HasKey(_languageKey))
        eng::Debug::LogWarning("Saved \"" + _languageKey + "\" is not a whole number; following the system language");
    // First start: the device decides. The service's own start-up choice follows the device by the
    // same rule, so selecting the matching locale keeps the two in step even when the service
    // still holds an earlier choice (after the saves were deleted).
    const eng::Device* device = eng::Device::Current();
    const std::string system = device ? device->SystemLanguage() : std::string("English");
    const bool russian = SpeaksRussian(system);
    Apply(russian ? Languages::Russian : Languages::English);
    eng::Prefs::SetInt(_languageKey, russian ? SAVED_RUSSIAN : SAVED_ENGLISH);
    Select(russian ? "ru" : "en");
}

void LanguageController::Apply(Languages language) {
    const bool changed = Language != language;
    Language = language;
    // Language begins as English, so a start in Russian raises this too, while a start in English
    // does not.
    if (changed) LanguageChanged.Invoke();
}

void LanguageController::SetRussian() {
    Select("ru");
    Apply(Languages::Russian);
    eng::Prefs::SetInt(_languageKey, SAVED_RUSSIAN);
    eng::Debug::Log("lang");
    eng::Tally::Count("shell.language.ru");
}

void LanguageController::SetEnglish() {
    Select("en");
    Apply(Languages::English);
    eng::Prefs::SetInt(_languageKey, SAVED_ENGLISH);
    eng::Debug::Log("lang en");
    eng::Tally::Count("shell.language.en");
}

void LanguageController::SetLanguage(std::string_view localeCode) { Select(std::string(localeCode).c_str()); }

// The latest choice wins: a selection still waiting for the service gives way to the new one.
void LanguageController::Select(const char* localeCode) {
    StopRoutine(_selecting);
    _selecting = StartRoutine(SetLocale(localeCode));
}

// Takes the code by value: the routine outlives the call that started it, and SetLanguage passes a
// pointer into a temporary string.
eng::Routine LanguageController::SetLocale(std::string localeCode) {
    eng::Localization* localization = eng::Localization::Current();
    if (!localization) co_return;
    co_await localization->Initialize();
    if (!eng::Localization::HasLocale(localeCode)) {
        eng::Debug::LogError("Locale " + localeCode + " not found.");
        co_return;
    }
    co_await localization->Initialize();
    // The current service may have changed during the waits; the locale is set only if this one is
    // still current.
    if (eng::Localization::Current() == localization) localization->SetSelectedLocale(localeCode);
}
