/*
 * Builds the hero catalogue: heroes, toilets and the ability texts, with at least one hero and one
 * toilet whatever the file holds. Heroes are parsed in order because the first serves as the base
 * that later ones inherit from. Once both lists are complete, clashing names are changed and the
 * descriptions are attached to heroes by index. Problems found on the way are gathered in the
 * catalogue's own list.
 */
#include "content/data/HeroData.h"

#include <array>

#include "platform/services/DataField.h"

namespace content {

namespace {

// Used in both directions: Named casts a position to AbilityKind, and AbilityClassName indexes by
// it, so the order must follow the enum. The size comes from ABILITY_KIND_COUNT; raising that
// without adding a name here would leave a null pointer at the end.
constexpr std::array<const char*, ABILITY_KIND_COUNT> ABILITIES{
    "",        "RoyalCameraAbility",   "SpeakerManAbility",  "TVManAbility", "TvManTitanAbility", "TVWomanAbility",
    "VantuzManAbility", "CameraManTitanAbility", "CameraWomanAbility", "IronAbility", "MoonTitanAbility", "BlorfAbility"};
// This table and the ones below are read by position too, so a new name has to go at the same
// place as its value in the matching enum.
constexpr std::array<const char*, 6> HEADS{"human", "camera", "tv", "speaker", "moon", "alien"};
constexpr std::array<const char*, 10> HEADGEAR{"none",     "cap",      "crown",   "helmet", "beanie",
                                               "antennae", "ponytail", "plunger", "bow",    "visor"};
constexpr std::array<const char*, 13> PROPS{"none",  "backpack", "skateboard", "parcel", "cape", "plunger", "knives",
                                            "scarf", "tv",       "flamer",     "jets",   "tank", "tie"};
constexpr std::array<const char*, 6> TOILET_STYLES{"classic", "throne", "neon", "racer", "egg", "snow"};

template <class E, std::size_t N> E Named(const eng::Field& f, const std::array<const char*, N>& names, E fallback) {
    // The enum fallback is turned into a position for the lookup and the result is cast back. In
    // HEADGEAR, "crown" is found at 2 and becomes the enum value 2.
    return static_cast<E>(f.OneOf(names, static_cast<std::size_t>(fallback)));
}

HeroLook ParseLook(const eng::Field& h, const HeroLook& base) {
    const eng::Field look = h.Child("look");
    // A missing look is reported once and copied whole from the base. A look that is there but
    // incomplete is filled in part by part.
    if (!look.Present()) {
        look.Warn("missing", "hero 0's look");
        return base;
    }
    HeroLook l = base;
    l.skin = look.Child("skin").Colour(base.skin);
    l.shirt = look.Child("shirt").Colour(base.shirt);
    l.pants = look.Child("pants").Colour(base.pants);
    l.shoes = look.Child("shoes").Colour(base.shoes);
    l.hair = look.Child("hair").Colour(base.hair);
    l.accent = look.Child("accent").Colour(base.accent);
    l.head = Named(look.Child("head"), HEADS, base.head);
    l.headgear = Named(look.Child("headgear"), HEADGEAR, base.headgear);
    l.prop = Named(look.Child("prop"), PROPS, base.prop);
    l.scale = look.Child("scale").Number(0.5f, 2, base.scale);
    return l;
}

std::optional<float> Seconds(const eng::Field& f, float max) {
    // A time outside 0.1 to max is dropped, not clamped. The empty result means that the ability
    // keeps its own time, which differs from any number this function could return.
    if (const std::string problem = f.NumberProblem(0.1f, max); !problem.empty()) {
        f.Warn(problem, "the ability's own");
        return std::nullopt;
    }
    return f.NumberValue();
}

AbilityTimes ParseAbilityTimes(const eng::Field& f) {
    if (!f.IsObject()) {
        f.Warn(f.Present() ? "expected an object" : "missing", "the ability's own times");
        return {};
    }
    // The values are given by position, so this order must match the members of AbilityTimes. The
    // two intervals may run to 600, the two execution times to 120.
    return {Seconds(f.Child("cooldownInterval"), 600), Seconds(f.Child("coldownSuperAbilityInterval"), 600),
            Seconds(f.Child("executionTime"), 120), Seconds(f.Child("executionSuperAbilityTime"), 120)};
}

// Hero 0 is read against the built-in defaults; every later hero against hero 0.
HeroData ParseHero(const eng::Field& h, std::size_t index, const HeroData& base) {
    // Starts as a copy of the base, then clears the texts, because a description belongs to one
    // hero and is filled in later by ReadDescriptions.
    HeroData d = base;
    d.description.clear();
    d.russianDescription.clear();
    d.Name = h.Child("Name").String("Hero " + std::to_string(index));
    // Falls back to the Name just read, so the order of these two lines matters. The hero at index
    // 3 with neither name is called "Hero 3" in both languages.
    d.RussianName = h.Child("RussianName").String(d.Name);
    // The price falls back to the default of HeroData, not to the base, so a hero with no price
    // does not take on hero 0's. Rarity is handled alike, while the XP numbers and the offset are
    // inherited.
    d.Price = h.Child("Price").Integer(0, 100000000, HeroData{}.Price);
    d.rarity = Named(h.Child("ItemRarity"), ITEM_RARITY_NAMES, ItemRarity::Common);
    d.XPTarget = h.Child("XPTarget").Integer(1, 1000000, base.XPTarget);
    d.XPMaxPerCase = h.Child("XPMaxPerCase").Integer(1, 1000000, base.XPMaxPerCase);
    d.Offset = h.Child("Offset").Number(-10, 10, base.Offset);
    const eng::Field ability = h.Child("ability");
    if (const std::string problem = ability.NameProblem(ABILITIES.data(), ABILITIES.size()); !problem.empty()) {
        ability.Warn(problem, "no ability");
        d.ability = AbilityKind::None;
    } else {
        d.ability = Named(ability, ABILITIES, AbilityKind::None);
    }
    // The times are read only for a hero that has an ability; otherwise they are emptied, which
    // also drops those copied from the base and spares a warning about a section the hero doesn't
    // need.
    d.abilityTimes = d.ability == AbilityKind::None ? AbilityTimes{} : ParseAbilityTimes(h.Child("abilityTimes"));
    d.look = ParseLook(h, base.look);
    return d;
}

ToiletData ParseToilet(const eng::Field& t, std::size_t index) {
    // Toilets inherit nothing from one another: each starts from the defaults of ToiletData, and a
    // missing look keeps the classic one.
    ToiletData d;
    d.Name = t.Child("Name").String("Toilet " + std::to_string(index));
    d.Price = t.Child("Price").Integer(0, 100000000, 5000);
    d.rarity = Named(t.Child("ItemRarity"), ITEM_RARITY_NAMES, ItemRarity::Common);
    const eng::Field look = t.Child("look");
    if (!look.Present()) {
        look.Warn("missing", "the classic look");
        return d;
    }
    const ToiletLook base;
    d.look.bowl = look.Child("bowl").Colour(base.bowl);
    d.look.tank = look.Child("tank").Colour(base.tank);
    d.look.seat = look.Child("seat").Colour(base.seat);
    d.look.trim = look.Child("trim").Colour(base.trim);
    d.look.style = Named(look.Child("style"), TOILET_STYLES, ToiletStyle::Classic);
    return d;
}

// Two records of one name would share one ownership key: the later one is renamed.
template <class Record> void KeepNamesApart(std::vector<Record>& records, const eng::Field& list) {
    // Record 0 always keeps its name, and each later one is compared only with those before it.
    // Three records named "A" end up as "A", "A 1" and "A 2".
    for (std::size_t i = 1; i < records.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (records[i].Name == records[j].Name) {
                const std::string renamed = records[i].Name + " " + std::to_string(i);
                // records[i] came from element i of the list, as the parsers return a record for
                // each element and skip none, so the warning points at the right entry.
                list.At(i).Child("Name").Warn("\"" + records[i].Name + "\" is taken by " + list.Path() + "[" + std::to_string(j) + "]",
                                              "\"" + renamed + "\"");
                records[i].Name = renamed;
                break;
            }
}

// The records of a list; a list that is not one is noted, and gives none.
std::vector<eng::Field> ListOf(const eng::Field& top, const char* key) {
    const eng::Field list = top.Child(key);
    if (!list.IsArray()) list.Note(list.Where() + ": " + (list.Present() ? "expected an array" : "missing"));
    return list.Elements();
}

void ReadDescriptions(const eng::Field& top, HeroCatalogue& c) {
    for (const eng::Field& d : ListOf(top, "abilityDescriptions")) {
        // The fallback -1 lies outside the accepted range, so it marks an entry without a usable
        // hero index, and the next line drops it.
        const int hero = d.Child("hero").Integer(0, 1000, -1);
        if (hero < 0) continue;
        // The index must be checked before it is used below: with three heroes, 2 is the last that
        // fits and 3 is skipped.
        if (hero >= static_cast<int>(c.heroes.size())) {
            d.Note(d.Where() + ".hero: no hero " + std::to_string(hero) + " in the catalogue; skipped");
            continue;
        }
        HeroData& h = c.heroes[static_cast<std::size_t>(hero)];
        h.description = d.Child("description").String(std::string());
        // Without a Russian text the hero shows the one just read. If two entries name the same
        // hero, the later one replaces both texts.
        h.russianDescription = d.Child("RussianDescription").String(h.description);
    }
    const eng::Field s = top.Child("superAbility");
    // Returning here leaves the catalogue's three super ability members at their defaults.
    if (!s.Present()) {
        s.Note(s.Where() + ": missing; no super ability text");
        return;
    }
    c.superAbilityHero = s.Child("hero").Integer(0, 1000, 4);
    c.superDescription = s.Child("description").String(std::string());
    c.russianSuperDescription = s.Child("RussianDescription").String(c.superDescription);
}

} // namespace

// There is no bounds check, so `kind` must be a real AbilityKind. The view points at a string
// literal and stays valid for the whole run.
std::string_view AbilityClassName(AbilityKind kind) { return ABILITIES[static_cast<std::size_t>(kind)]; }

HeroCatalogue BuiltInHeroCatalogue() {
    HeroCatalogue c;
    HeroData runner;
    runner.Name = "Street Runner";
    runner.RussianName = "Уличный бегун";
    runner.Price = 0;
    c.heroes.push_back(runner);
    // Adds toilet 0 with its default members, so index 0 is valid in both lists.
    c.toilets.emplace_back();
    return c;
}

HeroCatalogue ParseHeroCatalogue(const nlohmann::json& json, std::string_view file) {
    HeroCatalogue c;
    const eng::Field top(&json, "", file, &c.problems);
    if (!top.IsObject()) {
        top.Warn("expected an object", "a plain runner and the classic toilet");
        HeroCatalogue builtIn = BuiltInHeroCatalogue();
        // The warning above was recorded in `c`, which is about to be discarded, so its problems
        // are moved to the catalogue that is returned.
        builtIn.problems = std::move(c.problems);
        return builtIn;
    }
    const HeroData builtIn;
    for (const eng::Field& h : ListOf(top, "heroes")) {
        const std::size_t i = c.heroes.size();
        // ParseHero finishes and returns its own copy before push_back can move the storage, so
        // passing a reference to the first hero is sound here. Hero 0 has no predecessor and uses
        // the built-in defaults.
        c.heroes.push_back(ParseHero(h, i, i == 0 ? builtIn : c.heroes.front()));
    }
    // Reached when the list is missing, is not an array or is empty. Other code can then count on
    // hero 0, and the toilets get the same guarantee below.
    if (c.heroes.empty()) {
        top.Child("heroes").Warn("no hero 0", "a plain runner");
        c.heroes.push_back(BuiltInHeroCatalogue().heroes.front());
    }
    for (const eng::Field& t : ListOf(top, "toilets")) c.toilets.push_back(ParseToilet(t, c.toilets.size()));
    if (c.toilets.empty()) {
        top.Child("toilets").Warn("no toilet 0", "the classic one");
        c.toilets.emplace_back();
    }
    KeepNamesApart(c.heroes, top.Child("heroes"));
    KeepNamesApart(c.toilets, top.Child("toilets"));
    // Comes last because it looks heroes up by index and needs the finished list, including a
    // fallback hero 0.
    ReadDescriptions(top, c);
    return c;
}

} // namespace content
