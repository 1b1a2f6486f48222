#include "cases/CaseSaved.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "cases/CaseSO.h"
#include "heroes/Hero.h"
#include "heroes/Heroes.h"
#include "platform/services/Log.h"

namespace {

using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects in the text, strings skipped.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

// A float written with the fewest digits that read back as it, so 33.3f is saved as 33.3, not
// 33.29999923706055 (and 60 as 60.0).
double Shortest(float value) {
    if (!std::isfinite(value)) return 0;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    double out = 0;
    std::from_chars(text, end, out);
    return out;
}

// Reads the members of one object; the first wrong one makes the object unsound.
class Members {
public:
    Members(const Json& object, const std::string& where) : _object(object), _where(where) {}

    bool Sound() const { return _sound; }

    void String(const char* key, std::string& out) {
        const Json* v = Find(key);
        if (!v) return;
        if (v->is_string()) out = v->get<std::string>();
        else Wrong(key, "a text");
    }
    void Bool(const char* key, bool& out) {
        const Json* v = Find(key);
        if (!v) return;
        if (v->is_boolean()) out = v->get<bool>();
        else Wrong(key, "true or false");
    }
    template <class T> void Integer(const char* key, T& out, std::int64_t min, std::int64_t max) {
        const Json* v = Find(key);
        if (!v) return;
        const std::optional<std::int64_t> n = WholeNumber(*v);
        if (n && *n >= min && *n <= max) out = static_cast<T>(*n);
        else Wrong(key, "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    void Real(const char* key, float& out, float min, float max) {
        const Json* v = Find(key);
        if (!v) return;
        const double d = v->is_number() ? v->get<double>() : std::numeric_limits<double>::quiet_NaN();
        if (std::isfinite(d) && d >= min && d <= max) out = static_cast<float>(d);
        else Wrong(key, "a number from " + std::to_string(static_cast<int>(min)) + " to " + std::to_string(static_cast<int>(max)));
    }
    // An array member: null or missing is an empty list.
    const Json* Array(const char* key) {
        const Json* v = Find(key);
        if (!v || v->is_null()) return nullptr;
        if (v->is_array()) return v;
        Wrong(key, "a list");
        return nullptr;
    }
    const Json* Object(const char* key) {
        const Json* v = Find(key);
        if (!v || v->is_null()) return nullptr;
        if (v->is_object()) return v;
        Wrong(key, "an object");
        return nullptr;
    }
    std::string Path(const char* key) const { return _where + "." + key; }
    void Fail(const std::string& why) {
        if (_sound) eng::Debug::LogWarning(_where + ": " + why);
        _sound = false;
    }

private:
    const Json* Find(const char* key) const {
        const auto it = _object.find(key);
        return it == _object.end() ? nullptr : &*it;
    }
    void Wrong(const char* key, const std::string& expected) {
        const Json* v = Find(key);
        std::string got = v ? v->dump(-1, ' ', false, Json::error_handler_t::replace) : "nothing";
        if (got.size() > 40) got = got.substr(0, 40) + "...";
        Fail(std::string(key) + ": expected " + expected + ", got " + got);
    }
    static std::optional<std::int64_t> WholeNumber(const Json& v) {
        if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
        if (v.is_number_unsigned()) {
            const std::uint64_t u = v.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return static_cast<std::int64_t>(u);
            return std::nullopt;
        }
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9e15) return static_cast<std::int64_t>(d);
        }
        return std::nullopt;
    }

    const Json& _object;
    const std::string& _where;
    bool _sound = true;
};

bool ReadGroup(const Json& value, HeroRewardDTO& out, const std::string& where) {
    if (!value.is_object()) {
        eng::Debug::LogWarning(where + ": expected an object");
        return false;
    }
    Members m(value, where);
    m.Integer("Rarity", out.Rarity, 0, static_cast<int>(ItemRarity::Special));
    if (const Json* heroes = m.Array("Heroes")) {
        for (const Json& index : *heroes) {
            if (index.is_number_integer() && index.get<std::int64_t>() >= 0 && index.get<std::int64_t>() <= INT32_MAX)
                out.Heroes.push_back(static_cast<int>(index.get<std::int64_t>()));
            else {
                m.Fail("Heroes: expected hero numbers, got " + index.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, 40));
                break;
            }
        }
    }
    m.Real("ChanceDrop", out.ChanceDrop, 0, 100);
    return m.Sound();
}

bool ReadRewards(const Json& value, CaseRewardDTO& out, const std::string& where) {
    Members m(value, where);
    if (const Json* groups = m.Array("Hero")) {
        for (std::size_t i = 0; i < groups->size(); ++i) {
            HeroRewardDTO group;
            if (!ReadGroup((*groups)[i], group, where + ".Hero[" + std::to_string(i) + "]")) return false;
            out.Hero.push_back(std::move(group));
        }
    }
    constexpr std::int64_t MAX_AMOUNT = 1000000000;
    m.Integer("MinChips", out.MinChips, 0, MAX_AMOUNT);
    m.Integer("MaxChips", out.MaxChips, 0, MAX_AMOUNT);
    m.Integer("MinDonate", out.MinDonate, 0, MAX_AMOUNT);
    m.Integer("MaxDonate", out.MaxDonate, 0, MAX_AMOUNT);
    m.Integer("ChanceDonate", out.ChanceDonate, 0, 100);
    return m.Sound();
}

} // namespace

namespace CaseSaved {

bool ReadCase(const Json& value, CaseDTO& out, const std::string& where) {
    if (!value.is_object()) {
        eng::Debug::LogWarning(where + ": expected an object");
        return false;
    }
    Members m(value, where);
    m.String("Name", out.Name);
    m.String("RussianName", out.RussianName);
    m.Integer("TimeToOpen", out.TimeToOpen, -MAX_WAIT_SECONDS, MAX_WAIT_SECONDS);
    m.Integer("Rarity", out.Rarity, 0, 3);
    m.Integer("Sprite", out.Sprite, 0, 3);
    m.Integer("TimeStartOpen", out.TimeStartOpen, 0, std::numeric_limits<std::int64_t>::max() / 4);
    m.Bool("OpenStarted", out.OpenStarted);
    if (!m.Sound()) return false;
    if (const Json* rewards = m.Object("Rewards")) return ReadRewards(*rewards, out.Rewards, m.Path("Rewards"));
    return m.Sound();
}

Json ToJson(const CaseDTO& dto) {
    Json groups = Json::array();
    for (const HeroRewardDTO& g : dto.Rewards.Hero) {
        Json group;
        group["Rarity"] = g.Rarity;
        group["Heroes"] = g.Heroes;
        group["ChanceDrop"] = Shortest(g.ChanceDrop);
        groups.push_back(std::move(group));
    }
    Json rewards;
    rewards["Hero"] = std::move(groups);
    rewards["MinChips"] = dto.Rewards.MinChips;
    rewards["MaxChips"] = dto.Rewards.MaxChips;
    rewards["MinDonate"] = dto.Rewards.MinDonate;
    rewards["MaxDonate"] = dto.Rewards.MaxDonate;
    rewards["ChanceDonate"] = dto.Rewards.ChanceDonate;
    Json c;
    c["Name"] = dto.Name;
    c["RussianName"] = dto.RussianName;
    c["TimeToOpen"] = dto.TimeToOpen;
    c["Rarity"] = dto.Rarity;
    c["Sprite"] = dto.Sprite;
    c["TimeStartOpen"] = dto.TimeStartOpen;
    c["OpenStarted"] = dto.OpenStarted;
    c["Rewards"] = std::move(rewards);
    return c;
}

std::string Write(const CaseWrapper& wrapper) {
    Json cases = Json::array();
    for (const CaseDTO& dto : wrapper.Cases) cases.push_back(ToJson(dto));
    Json top;
    top["Cases"] = std::move(cases);
    // A name that is not valid UTF-8 is written with replacement characters rather than lost.
    return top.dump(-1, ' ', false, Json::error_handler_t::replace);
}

CaseWrapper Read(std::string_view text, bool* sound) {
    CaseWrapper wrapper;
    bool ok = true;
    const auto finish = [&] {
        if (sound) *sound = ok;
        return wrapper;
    };
    if (NestingDepth(text) > MAX_DEPTH) {
        eng::Debug::LogWarning("SavedCases: nested deeper than any saved form; no cases read");
        ok = false;
        return finish();
    }
    const Json top = Json::parse(text.begin(), text.end(), nullptr, false);
    if (top.is_discarded() || !top.is_object()) {
        eng::Debug::LogWarning("SavedCases: not a JSON object; no cases read");
        ok = false;
        return finish();
    }
    const auto list = top.find("Cases");
    if (list == top.end() || list->is_null()) return finish();
    if (!list->is_array()) {
        eng::Debug::LogWarning("SavedCases: Cases is not a list; no cases read");
        ok = false;
        return finish();
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = "SavedCases: Cases[" + std::to_string(i) + "]";
        if (wrapper.Cases.size() == MAX_CASES) {
            eng::Debug::LogWarning(where + ": more than " + std::to_string(MAX_CASES) + " cases; the rest are dropped");
            ok = false;
            break;
        }
        CaseDTO dto;
        if (ReadCase((*list)[i], dto, where)) wrapper.Cases.push_back(std::move(dto));
        else ok = false;
    }
    return finish();
}

} // namespace CaseSaved

CaseReward ToCaseReward(const CaseRewardDTO& dto, const std::vector<Hero>* heroes) {
    if (!heroes && Heroes::Instance) heroes = &Heroes::Instance->HeroesList();
    CaseReward rewards;
    for (const HeroRewardDTO& g : dto.Hero) {
        HeroReward group;
        group.Rarity = static_cast<ItemRarity>(g.Rarity);
        group.ChanceDrop = g.ChanceDrop;
        for (const int index : g.Heroes) {
            const Hero* found = nullptr;
            if (heroes)
                for (const Hero& h : *heroes)
                    if (h.Index == index) {
                        found = &h;
                        break;
                    }
            if (!found) eng::Debug::LogWarning("Case rewards: no hero " + std::to_string(index) + " in the catalogue");
            group.Heroes.push_back(found);
        }
        rewards.Hero.push_back(std::move(group));
    }
    rewards.MinChips = dto.MinChips;
    rewards.MaxChips = dto.MaxChips;
    rewards.MinDonate = dto.MinDonate;
    rewards.MaxDonate = dto.MaxDonate;
    rewards.ChanceDonate = dto.ChanceDonate;
    return rewards;
}

CaseRewardDTO ToCaseRewardDTO(const CaseReward& rewards) {
    CaseRewardDTO dto;
    for (const HeroReward& g : rewards.Hero) {
        HeroRewardDTO group;
        group.Rarity = static_cast<int>(g.Rarity);
        group.ChanceDrop = g.ChanceDrop;
        // A hero the catalogue lacked stays out of the saved form.
        for (const Hero* hero : g.Heroes)
            if (hero) group.Heroes.push_back(hero->Index);
        dto.Hero.push_back(std::move(group));
    }
    dto.MinChips = rewards.MinChips;
    dto.MaxChips = rewards.MaxChips;
    dto.MinDonate = rewards.MinDonate;
    dto.MaxDonate = rewards.MaxDonate;
    dto.ChanceDonate = rewards.ChanceDonate;
    return dto;
}
