/*
 * Counts scaled game time from each enable, so an object hidden and shown again gets its full time
 * anew.
 */
#include "platform/core/Lifetime.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace eng {

void Lifetime::OnEnable() { _endsAt = Time::GameTime() + static_cast<double>(seconds); }

void Lifetime::Update() {
    if (Time::GameTime() < _endsAt) return;
    if (hideOnly)
        GetGameObject().SetActive(false);
    else
        Destroy(GetGameObject());
}

} // namespace eng
