#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Label;
}
class LanguageController;

// Shows a record's name (a hero's, a case's, a quest's) in the current language, and again
// whenever the player switches the language. The names and the label keep room for a long name
// in either language, so a change of language or of record does not reallocate them.
class LocalizedName : public eng::Component {
public:
    static constexpr std::size_t NAME_ROOM = 63;

    eng::Ref<eng::Label> _text;
    std::string Name;
    std::string RussianName;

    void Set(std::string_view name, std::string_view russianName);
    void Refresh();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    LanguageController* _subscribedTo = nullptr;
};
