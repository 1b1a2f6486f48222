#pragma once
#include "platform/core/Component.h"

// Starts loading the language tables with the first scene, so labels that follow the language
// switch from their built-in English once the tables are in.
class LocalizationStart : public eng::Component {
public:
    void Awake() override;
};

