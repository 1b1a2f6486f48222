#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenEngine.h"

// A headless world whose tween engine the tests can also drive directly with exact time steps.
class TweenWorld : public ::testing::Test {
protected:
    eng::World world{eng::Services::MakeHeadless()};

    void Advance(float dt, int times = 1, eng::TweenUpdate mode = eng::TweenUpdate::Normal) {
        for (int i = 0; i < times; ++i) world.Tweens().Update(mode, dt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }
};
