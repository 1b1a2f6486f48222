/*
 * Publishes one lasting skin catalogue and keeps the player's choice in the preferences as the
 * skin's Index, looked up again on each read.
 */
#include "heroes/ToiletSkins.h"

#include "common/PersistentInstance.h"
#include "heroes/SavedChoice.h"
#include "heroes/SavedValues.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"

void ToiletSkins::Awake() {
    if (ClaimPersistentInstance(*this)) ToiletSeam::Current = this;
}

// Each pointer is compared first, so a duplicate that lost the claim can go without unpublishing
// the live catalogue.
void ToiletSkins::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (ToiletSeam::Current == this) ToiletSeam::Current = nullptr;
}

const Toilet& ToiletSkins::CurrentToilet() const { return SavedChoice(_toilets, _currentToiletKey); }

void ToiletSkins::SetCurrentToilet(const Toilet& toilet) { eng::Prefs::SetInt(_currentToiletKey, toilet.Index); }

std::string OwnershipKey(const Toilet& toilet) { return "Toilet" + toilet.Name; }

bool IsOwned(const Toilet& toilet) { return SavedValues::ReadOwned(OwnershipKey(toilet)); }
