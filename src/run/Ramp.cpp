/*
 * Activates a random number of cars from the front of Cars, at least one when there are any.
 */
#include "run/Ramp.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

int Ramp::ActiveCars() {
    const int count = static_cast<int>(Cars.size());
    const int n = eng::Random::Current()->Range(1, count + 1);
    // The second bound keeps the index valid when Cars is empty.
    for (int i = 0; i < n && i < count; ++i)
        if (eng::GameObject* car = Cars[static_cast<std::size_t>(i)].Get()) car->SetActive(true);
    eng::Debug::Log(GetGameObject().Name() + ":--:" + std::to_string(n));
    return n;
}
