#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "common/Enums.h"

namespace content {

// What sits on a hero's shoulders, on its head and about its body: enough to tell every hero
// apart at a glance.
enum class HeroHead { Human, Camera, Tv, Speaker, Moon, Alien };
enum class Headgear { None, Cap, Crown, Helmet, Beanie, Antennae, Ponytail, Plunger, Bow, Visor };
enum class HeroProp { None, Backpack, Skateboard, Parcel, Cape, Plunger, Knives, Scarf, Tv, Flamer, Jets, Tank, Tie };

struct HeroLook {
    glm::vec3 skin{0.95f, 0.78f, 0.62f};
    glm::vec3 shirt{0.2f, 0.5f, 0.9f};
    glm::vec3 pants{0.2f, 0.2f, 0.3f};
    glm::vec3 shoes{0.9f, 0.9f, 0.9f};
    glm::vec3 hair{0.25f, 0.15f, 0.1f};
    glm::vec3 accent{0.85f, 0.3f, 0.2f};
    HeroHead head = HeroHead::Human;
    Headgear headgear = Headgear::None;
    HeroProp prop = HeroProp::Backpack;
    float scale = 1;
};

// The Ability subclass a hero's run body carries.
enum class AbilityKind {
    None,
    RoyalCamera,
    SpeakerMan,
    TVMan,
    TvManTitan,
    TVWoman,
    VantuzMan,
    CameraManTitan,
    CameraWoman,
    Iron,
    MoonTitan,
    Blorf
};
inline constexpr int ABILITY_KIND_COUNT = 12;
// The class name as data/heroes.json spells it ("" for none).
std::string_view AbilityClassName(AbilityKind kind);

// A hero's ability numbers in seconds, as data/heroes.json tunes them ("abilityTimes"); one left
// out or bad keeps the ability's own.
struct AbilityTimes {
    std::optional<float> cooldownInterval;
    std::optional<float> coldownSuperAbilityInterval;
    std::optional<float> executionTime;
    std::optional<float> executionSuperAbilityTime;
};

struct HeroData {
    std::string Name = "Hero";
    std::string RussianName = "Герой";
    int Price = 5000;
    ItemRarity rarity = ItemRarity::Common;
    int XPTarget = 20;
    int XPMaxPerCase = 8;
    float Offset = 0;
    AbilityKind ability = AbilityKind::None;
    AbilityTimes abilityTimes;
    std::string description;
    std::string russianDescription;
    HeroLook look;
};

enum class ToiletStyle { Classic, Throne, Neon, Racer, Egg, Snow };

struct ToiletLook {
    glm::vec3 bowl{0.97f, 0.97f, 1};
    glm::vec3 tank{0.97f, 0.97f, 1};
    glm::vec3 seat{0.85f, 0.85f, 0.9f};
    glm::vec3 trim{0.7f, 0.72f, 0.78f};
    ToiletStyle style = ToiletStyle::Classic;
};

struct ToiletData {
    std::string Name = "Classic";
    int Price = 0;
    ItemRarity rarity = ItemRarity::Common;
    ToiletLook look;
};

// data/heroes.json: every hero and toilet in catalogue order, and the ability texts of the hero
// screen. A broken record costs only its broken fields: each falls back (to hero 0's value where
// that makes sense) with a line in `problems`, which the loader also logs.
struct HeroCatalogue {
    std::vector<HeroData> heroes;
    std::vector<ToiletData> toilets;
    int superAbilityHero = 4;
    std::string superDescription;
    std::string russianSuperDescription;
    std::vector<std::string> problems;
};

HeroCatalogue ParseHeroCatalogue(const nlohmann::json& json, std::string_view file = "heroes.json");
// What the game runs on without the file: a plain runner, hero 0, and the classic toilet.
HeroCatalogue BuiltInHeroCatalogue();

} // namespace content
