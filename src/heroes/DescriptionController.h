#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Image;
class Label;
}

// The hero screen's ability description window: which description buttons the chosen hero has,
// and the window that opens with the ability's (or the super ability's) text and icon.
class DescriptionController : public eng::Component {
public:
    static constexpr float TWEEN_SECONDS = 0.3f;
    static constexpr int SUPER_ABILITY_HERO = 4;

    eng::Ref<eng::GameObject> descriptionWindow;
    bool isWindowOpen = false;
    int heroIndex = 0;
    static constexpr std::size_t SLOTS = 10;

    // By hero index: ten empty slots until the screen's builder sizes them to the catalogue, which
    // holds more than ten heroes.
    std::vector<std::string> abilitySprite = std::vector<std::string>(SLOTS);
    eng::Ref<eng::Image> buttonIcon;
    eng::Ref<eng::Image> descriptionIcon;
    eng::Ref<eng::Image> superButtonIcon;
    eng::Ref<eng::GameObject> abilityDescriptionButton;
    eng::Ref<eng::GameObject> superAilityDescriptionButton;
    eng::Ref<eng::Label> descriptionText;
    std::vector<std::string> russianDescriptionArray = std::vector<std::string>(SLOTS);
    std::vector<std::string> englishDescriptionArray = std::vector<std::string>(SLOTS);
    std::string ruSpeakeranTitanSuperAbilityDescription;
    std::string enSpeakeranTitanSuperAbilityDescription;
    std::string speakeranTitanSuperAbilityIcon;
    int languageId = 0;
    const std::string _languageKey = "Language";

    void SetHeroName(int index);
    void OpenDesctiption();
    void OpenSuperAbilityDesctiption();
    void CloseDescription();

    // Heroes 0, 1, 2 and 8 have no ability to describe.
    static bool HasAbility(int index) { return index != 0 && index != 1 && index != 2 && index != 8; }

    void Start() override;

private:
    bool EnglishSaved() const;
    void Open(const std::string& text, const std::string& icon);
};
