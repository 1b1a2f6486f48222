#pragma once
#include <string>
#include <vector>

#include "heroes/Toilet.h"
#include "platform/core/Component.h"
#include "run/Seams.h"

// The toilet skin catalogue and the player's current choice, kept for the whole application.
class ToiletSkins : public eng::Component, public ToiletSeam {
public:
    static inline ToiletSkins* Instance = nullptr;

    std::vector<Toilet> _toilets; // the catalogue (data/heroes.json), in index order
    const std::string _currentToiletKey = "CurrentToilet";

    const std::vector<Toilet>& Skins() const { return _toilets; }
    const Toilet& CurrentToilet() const;
    void SetCurrentToilet(const Toilet& toilet);
    int CurrentToiletIndex() const override { return CurrentToilet().Index; }

    void Awake() override;
    void OnDestroy() override;
};

// "Toilet" + name holds 1 once the toilet is the player's.
std::string OwnershipKey(const Toilet& toilet);
bool IsOwned(const Toilet& toilet);
