#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"
#include "shop/AccessoryItem.h"

namespace eng {
class GameObject;
class InputField;
class Label;
}
class AccessoryHolder;
class _AccessoriesManager;

// The promo window: the code the player typed against the promo table. Each code pays once: coins,
// an accessory, or both, each announced by the reward pop-up.
class PromocodeHandler : public eng::Component {
public:
    eng::Ref<eng::GameObject> heroes;
    eng::Ref<_AccessoriesManager> acsManager;
    eng::Ref<eng::InputField> _inputField;
    const eng::Prefab* _promocodeActivated = nullptr; // an ADChipsPopUp
    const eng::Prefab* _AccessoryActivated = nullptr;
    eng::Ref<eng::GameObject> _canvas;
    std::vector<Promocode> _promocodes;
    const std::string _keyStart = "PromoKey";

    // Redeems the first unused code that matches the typed text; clears the field either way.
    void CheckPromo();
    // Whether the code was redeemed.
    bool Redeemed(const Promocode& code) const;

    void Awake() override;

private:
    std::string Key(const Promocode& code) const { return _keyStart + code.Key; }
};

// The little window that takes one accessory's own code.
class AccesoryPromocode : public eng::Component {
public:
    eng::Ref<eng::InputField> _inputField;
    eng::Ref<_AccessoriesManager> manager;
    const AccessoryItem* item = nullptr;
    eng::Ref<AccessoryHolder> holder;

    void SetItem(const AccessoryItem* _item, AccessoryHolder* _holder);
    void CheckPromo();
};

// A promo window's text: what to type, or what a code gives.
class PromocodeCanvasHandler : public eng::Component {
public:
    eng::Ref<eng::Label> _description;

    void Initialize(const std::string& text);
    void Close();
};
