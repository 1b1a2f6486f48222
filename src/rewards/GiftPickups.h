#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class GiftCounter;
namespace eng {
class GameObject;
class Label;
}

// A gift on the road: it shows itself only while its count is short of the target, spins a turn
// every 1.5 s, and adds one gift when the hero runs into it. Which edition's gifts lie on the road
// is the placement's business (SeasonalGifts).
class GiftPickup : public eng::Component {
public:
    static constexpr float TURN_SECONDS = 1.5f;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;

protected:
    virtual GiftCounter* Counter() const = 0;
};

class EasterGift : public GiftPickup {
protected:
    GiftCounter* Counter() const override;
};

class NewYearGift : public GiftPickup {
protected:
    GiftCounter* Counter() const override;
};

// The run HUD's gift count, "{0}/{1}", shown while the toilet is still to win.
class GiftsDisplay : public eng::Component {
public:
    eng::Ref<eng::Label> _text;

    void Start() override;
    void OnDestroy() override;

protected:
    virtual GiftCounter* Counter() const = 0;

private:
    void UpdateText(int gifts, int needed);
    GiftCounter* _subscribed = nullptr;
};

class EasterGiftsDisplay : public GiftsDisplay {
protected:
    GiftCounter* Counter() const override;
};

class NewYearGiftsDisplay : public GiftsDisplay {
protected:
    GiftCounter* Counter() const override;
};

// Keeps only the running edition's half of a pair (a gift's two looks, the HUD's two counts): the
// other is hidden as the pair is made, before its first contact or frame; outside both windows, both.
class SeasonalGifts : public eng::Component {
public:
    eng::Ref<eng::GameObject> easter;
    eng::Ref<eng::GameObject> newYear;

    // Also called by the builder once it has set the pair (a component added outside a template
    // wakes before its fields are set).
    void Apply();
    void Awake() override { Apply(); }
};
