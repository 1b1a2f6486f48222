#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

// Keeps `other` out of sight while this object is shown (of two buttons in one place, the
// settings' two language buttons, only one is ever shown).
class HidesWhileShown : public eng::Component {
public:
    eng::Ref<eng::GameObject> other;
    void OnEnable() override { Set(false); }
    void OnDisable() override { Set(true); }

private:
    void Set(bool shown) {
        if (eng::GameObject* o = other.Get()) o->SetActive(shown);
    }
};
