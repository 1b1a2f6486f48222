#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "platform/core/World.h"
#include "platform/services/Audio.h"
#include "platform/services/Services.h"

// The same seed plays the same game, down to every object: after a few thousand frames of the
// real game scene with the bot at the controls, a hash of every transform (and which objects
// exist, active or not) must come out the same twice, and differ for another seed.
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int FRAMES = 3000;

// FNV-1a over the bytes of each value.
struct Hash {
    std::uint64_t value = 1469598103934665603ull;
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    template <class T> void Add(const T& v) { Add(&v, sizeof v); }
};

std::uint64_t PlayAndHash(unsigned seed) {
    auto services = eng::Services::MakeHeadless(seed);
    services->audio = std::make_unique<eng::SilentAudio>();
    eng::World world(std::move(services));
    content::RegisterScenes(world);
    world.LoadSceneNow(content::GAME_SCENE);
    app::Autoplay::Options options;
    options.seed = seed;
    app::Autoplay bot(options);
    for (int frame = 0; frame < FRAMES; ++frame) {
        bot.Update(world);
        world.Step(FRAME);
    }
    Hash hash;
    for (eng::Scene* scene : {&world.PersistentScene(), &world.ActiveScene()}) {
        for (const auto& object : scene->Objects()) {
            const eng::Transform& t = object->GetTransform();
            hash.Add(object->Name().data(), object->Name().size());
            hash.Add(object->ActiveSelf());
            hash.Add(t.LocalPosition());
            hash.Add(t.LocalRotation());
            hash.Add(t.LocalScale());
        }
    }
    hash.Add(world.GameTime());
    return hash.value;
}

TEST(Determinism, TheSameSeedPlaysTheSameGameDownToEveryTransform) {
    const std::uint64_t first = PlayAndHash(5);
    const std::uint64_t second = PlayAndHash(5);
    EXPECT_EQ(first, second);
    EXPECT_NE(PlayAndHash(6), first) << "the seed drives the road and the bot";
}

} // namespace
