#include "content/data/HeroData.h"

#include <array>
#include <sstream>

#include "content/data/JsonReader.h"
#include "platform/services/Log.h"

namespace content {

namespace {

constexpr std::array<const char*, 5> RARITIES{"Common", "Rare", "Epic", "Legendary", "Special"};
constexpr std::array<const char*, ABILITY_KIND_COUNT> ABILITIES{
    "",        "RoyalCameraAbility",   "SpeakerManAbility",  "TVManAbility", "TvManTitanAbility", "TVWomanAbility",
    "VantuzManAbility", "CameraManTitanAbility", "CameraWomanAbility", "IronAbility", "MoonTitanAbility", "BlorfAbility"};
constexpr std::array<const char*, 6> HEADS{"human", "camera", "tv", "speaker", "moon", "alien"};
constexpr std::array<const char*, 10> HEADGEAR{"none",     "cap",      "crown",   "helmet", "beanie",
                                               "antennae", "ponytail", "plunger", "bow",    "visor"};
constexpr std::array<const char*, 13> PROPS{"none",  "backpack", "skateboard", "parcel", "cape", "plunger", "knives",
                                            "scarf", "tv",       "flamer",     "jets",   "tank", "tie"};
constexpr std::array<const char*, 6> TOILET_STYLES{"classic", "throne", "neon", "racer", "egg", "snow"};

// One of a fixed list of names; `names[0]` may be "" (as "no ability" is).
template <class E, std::size_t N> E OneOf(const JsonReader& r, const std::array<const char*, N>& names) {
    const std::string s = r.Text();
    for (std::size_t i = 0; i < N; ++i)
        if (s == names[i]) return static_cast<E>(i);
    std::string known;
    for (const char* n : names) known += std::string(known.empty() ? "" : ", ") + (*n ? n : "\"\"");
    r.Fail("unknown value \"" + s + "\" (" + known + ")");
}

std::string Shown(const std::string& s) { return "\"" + s + "\""; }
std::string Shown(int v) { return std::to_string(v); }
std::string Shown(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
std::string Shown(glm::vec3 v) { return "[" + Shown(v.x) + ", " + Shown(v.y) + ", " + Shown(v.z) + "]"; }

// Reads one field of a record; a missing or bad value is noted and replaced by the fallback.
class Lenient {
public:
    explicit Lenient(std::vector<std::string>& problems) : _problems(problems) {}

    template <class T, class Read> T Get(const JsonReader& record, const char* key, T fallback, Read read, const std::string& shown) {
        try {
            return read(record.Child(key));
        } catch (const DataError& e) {
            Note(std::string(e.what()) + "; using " + shown);
            return fallback;
        }
    }
    template <class T, class Read> T Get(const JsonReader& record, const char* key, T fallback, Read read) {
        return Get(record, key, fallback, read, Shown(fallback));
    }

    void Note(std::string line) { _problems.push_back(std::move(line)); }

private:
    std::vector<std::string>& _problems;
};

HeroLook ParseLook(const JsonReader& h, const HeroLook& base, Lenient& lenient) {
    if (!h.Has("look")) {
        lenient.Note(h.Where() + ".look: missing; using hero 0's look");
        return base;
    }
    const JsonReader look = h.Child("look");
    HeroLook l = base;
    auto colour = [&](const char* key, glm::vec3 fallback) {
        return lenient.Get(look, key, fallback, [](const JsonReader& r) { return r.Colour(); });
    };
    l.skin = colour("skin", base.skin);
    l.shirt = colour("shirt", base.shirt);
    l.pants = colour("pants", base.pants);
    l.shoes = colour("shoes", base.shoes);
    l.hair = colour("hair", base.hair);
    l.accent = colour("accent", base.accent);
    l.head = lenient.Get(look, "head", base.head, [](const JsonReader& r) { return OneOf<HeroHead>(r, HEADS); },
                         Shown(std::string(HEADS[static_cast<std::size_t>(base.head)])));
    l.headgear = lenient.Get(look, "headgear", base.headgear, [](const JsonReader& r) { return OneOf<Headgear>(r, HEADGEAR); },
                             Shown(std::string(HEADGEAR[static_cast<std::size_t>(base.headgear)])));
    l.prop = lenient.Get(look, "prop", base.prop, [](const JsonReader& r) { return OneOf<HeroProp>(r, PROPS); },
                         Shown(std::string(PROPS[static_cast<std::size_t>(base.prop)])));
    l.scale = lenient.Get(look, "scale", base.scale, [](const JsonReader& r) { return r.Number(0.5f, 2); });
    return l;
}

// Hero 0 is read against the built-in defaults; every later hero against hero 0.
HeroData ParseHero(const JsonReader& h, std::size_t index, const HeroData& base, Lenient& lenient) {
    HeroData d = base;
    d.description.clear();
    d.russianDescription.clear();
    const std::string placeholder = "Hero " + std::to_string(index);
    d.Name = lenient.Get(h, "Name", placeholder, [](const JsonReader& r) { return r.String(); });
    d.RussianName = lenient.Get(h, "RussianName", d.Name, [](const JsonReader& r) { return r.String(); });
    d.Price = lenient.Get(h, "Price", HeroData{}.Price, [](const JsonReader& r) { return r.Integer(0, 100000000); });
    d.rarity = lenient.Get(h, "ItemRarity", ItemRarity::Common, [](const JsonReader& r) { return OneOf<ItemRarity>(r, RARITIES); },
                           Shown(std::string("Common")));
    d.XPTarget = lenient.Get(h, "XPTarget", base.XPTarget, [](const JsonReader& r) { return r.Integer(1, 1000000); });
    d.XPMaxPerCase = lenient.Get(h, "XPMaxPerCase", base.XPMaxPerCase, [](const JsonReader& r) { return r.Integer(1, 1000000); });
    d.Offset = lenient.Get(h, "Offset", base.Offset, [](const JsonReader& r) { return r.Number(-10, 10); });
    d.ability = lenient.Get(h, "ability", AbilityKind::None,
                            [](const JsonReader& r) { return OneOf<AbilityKind>(r, ABILITIES); }, "no ability");
    d.look = ParseLook(h, base.look, lenient);
    return d;
}

ToiletData ParseToilet(const JsonReader& t, std::size_t index, Lenient& lenient) {
    ToiletData d;
    d.Name = lenient.Get(t, "Name", "Toilet " + std::to_string(index), [](const JsonReader& r) { return r.String(); });
    d.Price = lenient.Get(t, "Price", 5000, [](const JsonReader& r) { return r.Integer(0, 100000000); });
    d.rarity = lenient.Get(t, "ItemRarity", ItemRarity::Common, [](const JsonReader& r) { return OneOf<ItemRarity>(r, RARITIES); },
                           Shown(std::string("Common")));
    if (!t.Has("look")) {
        lenient.Note(t.Where() + ".look: missing; using the classic look");
        return d;
    }
    const JsonReader look = t.Child("look");
    const ToiletLook base;
    auto colour = [&](const char* key, glm::vec3 fallback) {
        return lenient.Get(look, key, fallback, [](const JsonReader& r) { return r.Colour(); });
    };
    d.look.bowl = colour("bowl", base.bowl);
    d.look.tank = colour("tank", base.tank);
    d.look.seat = colour("seat", base.seat);
    d.look.trim = colour("trim", base.trim);
    d.look.style = lenient.Get(look, "style", ToiletStyle::Classic,
                               [](const JsonReader& r) { return OneOf<ToiletStyle>(r, TOILET_STYLES); }, Shown(std::string("classic")));
    return d;
}

// Two records of one name would share one ownership key: the later one is renamed.
template <class Record> void KeepNamesApart(std::vector<Record>& records, const std::string& list, Lenient& lenient, std::string_view file) {
    for (std::size_t i = 1; i < records.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (records[i].Name == records[j].Name) {
                const std::string renamed = records[i].Name + " " + std::to_string(i);
                lenient.Note(std::string(file) + ": " + list + "[" + std::to_string(i) + "].Name: \"" + records[i].Name +
                             "\" is taken by " + list + "[" + std::to_string(j) + "]; using \"" + renamed + "\"");
                records[i].Name = renamed;
                break;
            }
}

std::vector<JsonReader> ListOf(const JsonReader& top, const char* key, Lenient& lenient) {
    try {
        return top.Child(key).Elements();
    } catch (const DataError& e) {
        lenient.Note(e.what());
        return {};
    }
}

void ReadDescriptions(const JsonReader& top, HeroCatalogue& c, Lenient& lenient) {
    for (const JsonReader& d : ListOf(top, "abilityDescriptions", lenient)) {
        const int hero = lenient.Get(d, "hero", -1, [](const JsonReader& r) { return r.Integer(0, 1000); });
        if (hero < 0) continue;
        if (hero >= static_cast<int>(c.heroes.size())) {
            lenient.Note(d.Where() + ".hero: no hero " + std::to_string(hero) + " in the catalogue; skipped");
            continue;
        }
        HeroData& h = c.heroes[static_cast<std::size_t>(hero)];
        h.description = lenient.Get(d, "description", std::string(), [](const JsonReader& r) { return r.String(); });
        h.russianDescription = lenient.Get(d, "RussianDescription", h.description, [](const JsonReader& r) { return r.String(); });
    }
    if (!top.Has("superAbility")) {
        lenient.Note(top.Where() + ".superAbility: missing; no super ability text");
        return;
    }
    const JsonReader s = top.Child("superAbility");
    c.superAbilityHero = lenient.Get(s, "hero", 4, [](const JsonReader& r) { return r.Integer(0, 1000); });
    c.superDescription = lenient.Get(s, "description", std::string(), [](const JsonReader& r) { return r.String(); });
    c.russianSuperDescription = lenient.Get(s, "RussianDescription", c.superDescription, [](const JsonReader& r) { return r.String(); });
}

} // namespace

std::string_view AbilityClassName(AbilityKind kind) { return ABILITIES[static_cast<std::size_t>(kind)]; }

HeroCatalogue ParseHeroCatalogue(const nlohmann::json& json, std::string_view file) {
    const JsonReader top(json, std::string(file), "");
    HeroCatalogue c;
    Lenient lenient(c.problems);
    const HeroData builtIn;
    for (const JsonReader& h : ListOf(top, "heroes", lenient)) {
        const std::size_t i = c.heroes.size();
        c.heroes.push_back(ParseHero(h, i, i == 0 ? builtIn : c.heroes.front(), lenient));
    }
    if (c.heroes.empty()) {
        lenient.Note(std::string(file) + ": heroes: no hero 0; using a plain runner");
        HeroData runner;
        runner.Name = "Street Runner";
        runner.RussianName = "Уличный бегун";
        runner.Price = 0;
        c.heroes.push_back(runner);
    }
    for (const JsonReader& t : ListOf(top, "toilets", lenient)) c.toilets.push_back(ParseToilet(t, c.toilets.size(), lenient));
    if (c.toilets.empty()) {
        lenient.Note(std::string(file) + ": toilets: no toilet 0; using the classic one");
        c.toilets.emplace_back();
    }
    KeepNamesApart(c.heroes, "heroes", lenient, file);
    KeepNamesApart(c.toilets, "toilets", lenient, file);
    ReadDescriptions(top, c, lenient);
    for (const std::string& line : c.problems) eng::Debug::LogWarning(line);
    return c;
}

} // namespace content
