#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/AbilityRig.h"
#include "content/data/Data.h"
#include "content/looks/AbilityEffects.h"
#include "content/looks/HeroBody.h"
#include "heroes/Ability.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"

namespace {

using content::AbilityKind;
using content::AbilityTimes;

struct Times {
    float cooldown, superCooldown, execution, superExecution;
};

Times Of(const Ability& a) {
    return {a.cooldownInterval, a.coldownSuperAbilityInterval, a.executionTime, a.executionSuperAbilityTime};
}

// The ability on a run body built for a hero with the given numbers.
Times Built(AbilityKind kind, const AbilityTimes& times) {
    content::HeroData hero;
    hero.ability = kind;
    hero.abilityTimes = times;
    eng::GameObject& body = eng::World::Current().CreateObject("Body");
    content::AttachAbility(body, content::HeroRig{}, hero, content::MakeAbilityTemplates(nullptr));
    const Ability* ability = body.GetComponent<Ability>();
    EXPECT_NE(ability, nullptr);
    return ability ? Of(*ability) : Times{};
}

// The numbers data/heroes.json gives a hero's ability are the ones its run body's ability holds;
// a number the file leaves out keeps the ability's own (Royal Camera's 60 s cooldown, Speaker
// Man's 6 s super ability).
TEST(AbilityTimes, TheHeroFileTunesTheAbilityOnTheRunBody) {
    eng::TestWorld tw;
    const Times own = Built(AbilityKind::RoyalCamera, {});
    EXPECT_EQ(own.cooldown, 60);
    EXPECT_EQ(own.execution, 7);
    EXPECT_EQ(own.superExecution, 6);
    const Times tuned = Built(AbilityKind::RoyalCamera, {42.0f, std::nullopt, 3.5f, std::nullopt});
    EXPECT_EQ(tuned.cooldown, 42);
    EXPECT_EQ(tuned.superCooldown, own.superCooldown);
    EXPECT_EQ(tuned.execution, 3.5f);
    EXPECT_EQ(tuned.superExecution, own.superExecution);
    EXPECT_EQ(Built(AbilityKind::SpeakerMan, {}).superExecution, 6);
}

// The shipped file names every ability hero's four numbers, and each is the ability's own: the
// file tunes the game without changing it.
TEST(AbilityTimes, TheShippedFileHoldsEachAbilitysOwnNumbers) {
    eng::TestWorld tw;
    int abilities = 0;
    for (const content::HeroData& hero : content::Data().heroes.heroes) {
        if (hero.ability == AbilityKind::None) continue;
        SCOPED_TRACE(hero.Name);
        ++abilities;
        const AbilityTimes& t = hero.abilityTimes;
        ASSERT_TRUE(t.cooldownInterval && t.coldownSuperAbilityInterval && t.executionTime &&
                    t.executionSuperAbilityTime);
        const Times own = Built(hero.ability, {});
        EXPECT_EQ(*t.cooldownInterval, own.cooldown);
        EXPECT_EQ(*t.coldownSuperAbilityInterval, own.superCooldown);
        EXPECT_EQ(*t.executionTime, own.execution);
        EXPECT_EQ(*t.executionSuperAbilityTime, own.superExecution);
    }
    EXPECT_EQ(abilities, content::ABILITY_KIND_COUNT - 1);
}

} // namespace
