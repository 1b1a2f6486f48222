/*
 * Fills a world with objects that drift along x and sway in z, and gives some of them a Bobber
 * that keeps starting short tweens in y. Both components work from game time and hold their own
 * offsets, so the objects do not move in step.
 */
#include "platform/testing/SyntheticScene.h"

#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tweens/Tween.h"

namespace eng {

namespace {

class Drifter : public Component {
public:
    float phase = 0;
    void Update() override {
        Transform& t = GetTransform();
        // y is read and written back as it was, so the drift does not undo a bob tween on the same
        // object.
        glm::vec3 p = t.LocalPosition();
        p.x -= 3.0f * Time::DeltaTime();
        // Wraps to the right edge and keeps the overshoot: -50.5 becomes 49.5.
        if (p.x < -50) p.x += 100;
        p.z = std::sin(static_cast<float>(Time::GameTime()) + phase);
        t.SetLocalPosition(p);
    }
};

class Bobber : public Component {
public:
    float next = 0;
    int finished = 0;
    void Update() override {
        if (Time::GameTime() < next) return;
        // The next start is 0.5 s away and a tween lasts 0.3 s, so one normally ends before the
        // next begins.
        next = static_cast<float>(Time::GameTime()) + 0.5f;
        Tweens::LocalMoveY(GetTransform(), GetTransform().LocalPosition().y > 0.5f ? 0.0f : 1.0f, 0.3f)
            .OnComplete([this] { ++finished; });
    }
};

} // namespace

void SyntheticScene::Build(World& world) const {
    for (int i = 0; i < objects; ++i) {
        GameObject& o = world.CreateObject("obj" + std::to_string(i));
        // Rows of 100 along x from -50 to 49, a new row in z for each hundred: object 250 starts
        // at (0, 0, 2).
        o.GetTransform().SetLocalPosition({static_cast<float>(i % 100) - 50.0f, 0, static_cast<float>(i / 100)});
        o.AddComponent<Drifter>().phase = static_cast<float>(i) * 0.1f;
        // First bobs are spread over the first half second; object 56 starts at 0.06 s. A
        // tweenEvery of 0 or less gives no bobs and avoids a modulo by zero.
        if (tweenEvery > 0 && i % tweenEvery == 0) o.AddComponent<Bobber>().next = static_cast<float>(i % 50) * 0.01f;
    }
}

} // namespace eng
