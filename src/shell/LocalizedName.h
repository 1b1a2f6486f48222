#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Label;
}
class LanguageController;

// Shows a record's name (a hero's, a case's, a quest's) in the current language, and again
// whenever the player switches the language.
class LocalizedName : public eng::Component {
public:
    eng::Ref<eng::Label> _text;
    std::string Name;
    std::string RussianName;

    void Set(std::string name, std::string russianName);
    void Refresh();
    void OnEnable() override;
    void OnDisable() override;

private:
    LanguageController* _subscribedTo = nullptr;
};
