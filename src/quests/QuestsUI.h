#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Label;
}

// The quest panel's titles. Each title keeps both languages' texts and shows the one of the
// language at the moment UpdateNames is called (the menu calls it when the panel opens).
class QuestsUI : public eng::Component {
public:
    static inline QuestsUI* Instance = nullptr;

    struct Title {
        eng::Ref<eng::Label> label;
        std::string Name;
        std::string RussianName;
    };
    std::vector<Title> _titles;

    void UpdateNames();

    void Awake() override;
    void OnDestroy() override;
};
