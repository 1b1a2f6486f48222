#pragma once
#include <string>
#include <string_view>

#include "common/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// The game's language: what the game's own code reads to pick a record's English or Russian text,
// the player's saved choice, and the localization service's locale, which translates the labels.
// Kept for the whole application.
class LanguageController : public eng::Component {
public:
    static inline LanguageController* Instance = nullptr;

    Languages Language = Languages::English;
    std::string _languageKey = "Language";

    // The raw saved value: 1 English, 0 Russian (absent reads 0).
    int _currentLanguage() const;

    void SetRussian();
    void SetEnglish();
    // Switches the localization service only; Language and the saved key stay as they are.
    void SetLanguage(std::string_view localeCode);

    // Raised when SetRussian or SetEnglish changes Language, so labels that show a record's
    // name can show it again in the new language.
    eng::Event<> LanguageChanged;

    // The record's text in the current language; a record without a Russian text shows its
    // English one.
    static const std::string& DisplayName(const std::string& english, const std::string& russian);
    static bool IsRussian() { return Instance && Instance->Language == Languages::Russian; }
    // Russian or Ukrainian devices start in Russian.
    static bool SpeaksRussian(std::string_view systemLanguage);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine SetLocale(std::string localeCode);
    void Select(const char* localeCode);
    void Apply(Languages language);

    eng::RoutineHandle _selecting;
};
