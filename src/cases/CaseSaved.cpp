/*
 * Turns owned cases into the compact save text and back, and maps reward tables between hero
 * pointers and catalogue indices. Writing appends to the caller's string through one template that
 * serves both DTOs and live cases. Reading checks the nesting, parses without exceptions and
 * passes each entry to ReadCase, whose Members reader logs the first bad member of an object and
 * marks it unsound. Read yields DTOs with plain indices; ToCaseReward is the separate step that
 * resolves them to heroes.
 */
#include "cases/CaseSaved.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "cases/Case.h"
#include "cases/CaseSO.h"
#include "heroes/Hero.h"
#include "heroes/Heroes.h"
#include "platform/services/Log.h"

namespace {

using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects in the text, strings skipped.
int NestingDepth(std::string_view text) {
    // Brackets are counted without matching their kinds, since malformed text is left to the
    // parser. The text [{"a":"]"}] gives 2, because the bracket inside the string is skipped.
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

// Reads the members of one object; the first wrong one makes the object unsound.
class Members {
public:
    // Both arguments are kept as references, so the object and the path text must outlive the
    // reader.
    Members(const Json& object, const std::string& where) : _object(object), _where(where) {}

    bool Sound() const { return _sound; }

    // A missing member leaves `out` as the caller set it. A JSON null is a wrong type here, unlike
    // in Array and Object, where it counts as missing.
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
        // The range is tested in 64 bits before the cast, so nothing is cut off as long as min and
        // max fit T.
        const std::optional<std::int64_t> n = WholeNumber(*v);
        if (n && *n >= min && *n <= max) out = static_cast<T>(*n);
        else Wrong(key, "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    void Real(const char* key, float& out, float min, float max) {
        const Json* v = Find(key);
        if (!v) return;
        // A value that is no number becomes NaN, so the isfinite test below rejects it along with
        // real infinities.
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
    // Logs the first failure of this object only. Later members may still be read, but the verdict
    // stays false.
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
        // The replace handler keeps dump from throwing on text that is not valid UTF-8, and the
        // value is cut to 40 bytes to keep the log line short.
        std::string got = v ? v->dump(-1, ' ', false, Json::error_handler_t::replace) : "nothing";
        if (got.size() > 40) got = got.substr(0, 40) + "...";
        Fail(std::string(key) + ": expected " + expected + ", got " + got);
    }
    // Accepts a float with no fraction, so 60.0 reads as 60 while 60.5 gives nothing. The 9e15
    // bound lies just under 2^53, up to which a double holds whole numbers exactly. The parser
    // stores non-negative integers as unsigned, so ordinary positive values take the second
    // branch, and those above the signed range are refused.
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

// Reads one hero group. Indices are checked for form and range only; whether the catalogue has
// such a hero is settled later, in ToCaseReward.
bool ReadGroup(const Json& value, HeroRewardDTO& out, const std::string& where) {
    if (!value.is_object()) {
        eng::Debug::LogWarning(where + ": expected an object");
        return false;
    }
    Members m(value, where);
    m.Integer("Rarity", out.Rarity, 0, static_cast<int>(ItemRarity::Special));
    if (const Json* heroes = m.Array("Heroes")) {
        for (const Json& index : *heroes) {
            // is_number_integer also holds for unsigned values; one above the signed range
            // converts to a negative number and fails the >= 0 test. Floats are refused here, even
            // 3.0.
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
            // One unsound group fails the whole table, and with it the case, so a case is not kept
            // with part of its hero groups.
            if (!ReadGroup((*groups)[i], group, where + ".Hero[" + std::to_string(i) + "]")) return false;
            out.Hero.push_back(std::move(group));
        }
    }
    // One billion still fits the int fields these amounts are stored in.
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

// Members go into `out` as they are read, so after a false result it may be partly filled and
// should be discarded, as Read does.
bool ReadCase(const Json& value, CaseDTO& out, const std::string& where) {
    if (!value.is_object()) {
        eng::Debug::LogWarning(where + ": expected an object");
        return false;
    }
    Members m(value, where);
    m.String("Name", out.Name);
    m.String("RussianName", out.RussianName);
    // Negative waits are accepted too, down to minus the same limit.
    m.Integer("TimeToOpen", out.TimeToOpen, -MAX_WAIT_SECONDS, MAX_WAIT_SECONDS);
    m.Integer("Rarity", out.Rarity, 0, 3);
    m.Integer("Sprite", out.Sprite, 0, 3);
    // A quarter of the 64-bit range leaves room to add a wait of up to MAX_WAIT_SECONDS to the
    // start time without overflow.
    m.Integer("TimeStartOpen", out.TimeStartOpen, 0, std::numeric_limits<std::int64_t>::max() / 4);
    m.Bool("OpenStarted", out.OpenStarted);
    // Stops before the rewards, so a case already known to be unsound adds no further log lines
    // from its table.
    if (!m.Sound()) return false;
    // The rewards get their own reader, so their verdict is returned directly. With no Rewards
    // member the table in `out` stays as it was.
    if (const Json* rewards = m.Object("Rewards")) return ReadRewards(*rewards, out.Rewards, m.Path("Rewards"));
    return m.Sound();
}

namespace {

void Number(std::string& out, std::int64_t value) {
    // The longest 64-bit value, sign included, takes 20 characters. to_chars writes no terminator,
    // so the returned end pointer bounds the append.
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof(text), value).ptr);
}

// The shortest form that reads back as the float, always with a decimal point or an exponent
// (60 is written 60.0, 33.3f as 33.3).
void Real(std::string& out, float value) {
    // JSON has no form for NaN or infinity, so either is written as 0.0.
    if (!std::isfinite(value)) value = 0;
    char text[32];
    const char* end = std::to_chars(text, text + sizeof(text), value).ptr;
    const std::string_view written(text, static_cast<std::size_t>(end - text));
    out.append(written);
    if (written.find_first_of(".e") == std::string_view::npos) out.append(".0");
}

// Length in bytes of the character starting at i, or 0 when the lead byte is none, the text ends
// too early or a following byte is no continuation. For D0 9A, 0xD0 >> 5 is 6, so two bytes are
// expected, and 0x9A >> 6 is 2, so the result is 2.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return 0;
    return n;
}

// A JSON string: Cyrillic and all other valid UTF-8 as it is; a byte that is not UTF-8 becomes
// the replacement character, so the text always reads back.
void Quoted(std::string& out, std::string_view s) {
    out.push_back('"');
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        const std::size_t n = Utf8Length(s, i);
        if (n == 0) {
            out.append("\xEF\xBF\xBD");
            // Skips just the bad byte, so a good character right after it is still kept.
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char HEX[] = "0123456789abcdef";
            out.append("\\u00");
            out.push_back(HEX[(c >> 4) & 0xF]);
            out.push_back(HEX[c & 0xF]);
        } else {
            out.append(s.substr(i, n));
        }
        i += n;
    }
    out.push_back('"');
}

// ',"name":' (no comma for the first member of an object).
void Key(std::string& out, const char* name, bool first = false) {
    if (!first) out.push_back(',');
    out.push_back('"');
    out.append(name);
    out.append("\":");
}

// The saved form's members and the owned case's, read alike by the one writer below.
int RarityOf(int rarity) { return rarity; }
// These overloads let WriteCase use the same expressions for integer DTO members and for the enums
// and pointers of live cases.
int RarityOf(CaseRarity rarity) { return static_cast<int>(rarity); }
int RarityOf(ItemRarity rarity) { return static_cast<int>(rarity); }
const CaseRewardDTO& RewardsOf(const CaseDTO& c) { return c.Rewards; }
const CaseReward& RewardsOf(const Case& c) {
    // Static, because the function returns a reference. A case without a table is written with an
    // empty hero list and zero amounts.
    static const CaseReward NONE;
    return c.Rewards ? *c.Rewards : NONE;
}
// -1 for an entry the catalogue lacked: it stays out of the text.
int IndexOf(int index) { return index; }
int IndexOf(const Hero* hero) { return hero ? hero->Index : -1; }

// The order of the calls is the member order of the saved text, and the keys must match those that
// ReadCase, ReadRewards and ReadGroup look up. A member added here also needs a reader there, or
// it is ignored on load.
template <class C> void WriteCase(std::string& out, const C& c) {
    out.push_back('{');
    Key(out, "Name", true);
    Quoted(out, c.Name);
    Key(out, "RussianName");
    Quoted(out, c.RussianName);
    Key(out, "TimeToOpen");
    Number(out, c.TimeToOpen);
    Key(out, "Rarity");
    Number(out, RarityOf(c.Rarity));
    Key(out, "Sprite");
    Number(out, c.Sprite);
    Key(out, "TimeStartOpen");
    Number(out, c.TimeStartOpen);
    Key(out, "OpenStarted");
    out.append(c.OpenStarted ? "true" : "false");
    Key(out, "Rewards");
    out.push_back('{');
    Key(out, "Hero", true);
    out.push_back('[');
    const auto& rewards = RewardsOf(c);
    for (std::size_t g = 0; g < rewards.Hero.size(); ++g) {
        const auto& group = rewards.Hero[g];
        if (g > 0) out.push_back(',');
        out.push_back('{');
        Key(out, "Rarity", true);
        Number(out, RarityOf(group.Rarity));
        Key(out, "Heroes");
        out.push_back('[');
        bool first = true;
        for (const auto& hero : group.Heroes) {
            // Skipped entries are why the comma depends on a flag and not on the position: a null
            // followed by heroes 5 and 7 gives [5,7], with no leading comma.
            if (IndexOf(hero) < 0) continue;
            if (!first) out.push_back(',');
            first = false;
            Number(out, IndexOf(hero));
        }
        out.push_back(']');
        Key(out, "ChanceDrop");
        Real(out, group.ChanceDrop);
        out.push_back('}');
    }
    out.push_back(']');
    const std::pair<const char*, int> amounts[] = {{"MinChips", rewards.MinChips},
                                                   {"MaxChips", rewards.MaxChips},
                                                   {"MinDonate", rewards.MinDonate},
                                                   {"MaxDonate", rewards.MaxDonate},
                                                   {"ChanceDonate", rewards.ChanceDonate}};
    for (const auto& [name, value] : amounts) {
        Key(out, name);
        Number(out, value);
    }
    // Closes the rewards object, then the case.
    out.append("}}");
}

} // namespace

template <class List> void WriteList(const List& cases, std::string& out) {
    out.clear();
    out.append("{\"Cases\":[");
    bool first = true;
    for (const auto& c : cases) {
        if (!first) out.push_back(',');
        first = false;
        // DTOs lie in their list by value, while owned cases are held by pointer and dereferenced,
        // so that list must contain no null.
        if constexpr (std::is_same_v<std::decay_t<decltype(c)>, CaseDTO>) WriteCase(out, c);
        else WriteCase(out, *c);
    }
    out.append("]}");
}

void Write(const CaseWrapper& wrapper, std::string& out) { WriteList(wrapper.Cases, out); }

void Write(const std::vector<std::shared_ptr<Case>>& cases, std::string& out) { WriteList(cases, out); }

std::string Write(const CaseWrapper& wrapper) {
    std::string out;
    Write(wrapper, out);
    return out;
}

CaseWrapper Read(std::string_view text, bool* sound) {
    CaseWrapper wrapper;
    bool ok = true;
    // Each return of Read goes through here, so `sound` is set on every path when the caller asked
    // for it.
    const auto finish = [&] {
        if (sound) *sound = ok;
        return wrapper;
    };
    if (NestingDepth(text) > MAX_DEPTH) {
        eng::Debug::LogWarning("SavedCases: nested deeper than any saved form; no cases read");
        ok = false;
        return finish();
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    const Json top = Json::parse(text.begin(), text.end(), nullptr, false);
    if (top.is_discarded() || !top.is_object()) {
        eng::Debug::LogWarning("SavedCases: not a JSON object; no cases read");
        ok = false;
        return finish();
    }
    const auto list = top.find("Cases");
    // An object without a case list is a sound, empty save: {} gives no cases and leaves `sound`
    // true.
    if (list == top.end() || list->is_null()) return finish();
    if (!list->is_array()) {
        eng::Debug::LogWarning("SavedCases: Cases is not a list; no cases read");
        ok = false;
        return finish();
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = "SavedCases: Cases[" + std::to_string(i) + "]";
        // Tested before each further entry, so exactly four cases raise no warning. Only kept
        // cases count: with five entries and the second one unsound, the other four are all kept.
        if (wrapper.Cases.size() == MAX_CASES) {
            eng::Debug::LogWarning(where + ": more than " + std::to_string(MAX_CASES) + " cases; the rest are dropped");
            ok = false;
            break;
        }
        CaseDTO dto;
        // An unsound case is left out and the loop goes on, so the cases after it move up one
        // place.
        if (ReadCase((*list)[i], dto, where)) wrapper.Cases.push_back(std::move(dto));
        else ok = false;
    }
    return finish();
}

} // namespace CaseSaved

// The result points into the hero list, so that list must outlive it and must not move its
// elements. Without a list argument the catalogue is used; if there is none either, each index
// becomes a null entry.
CaseReward ToCaseReward(const CaseRewardDTO& dto, const std::vector<Hero>* heroes) {
    if (!heroes && Heroes::Instance) heroes = &Heroes::Instance->HeroesList();
    CaseReward rewards;
    for (const HeroRewardDTO& g : dto.Hero) {
        HeroReward group;
        group.Rarity = static_cast<ItemRarity>(g.Rarity);
        group.ChanceDrop = g.ChanceDrop;
        for (const int index : g.Heroes) {
            // Heroes are matched by their Index member, not by their position in the list.
            const Hero* found = nullptr;
            if (heroes)
                for (const Hero& h : *heroes)
                    if (h.Index == index) {
                        found = &h;
                        break;
                    }
            if (!found) eng::Debug::LogWarning("Case rewards: no hero " + std::to_string(index) + " in the catalogue");
            // A null is stored as well, so the group keeps its saved size: with no hero 99, the
            // indices 3 and 99 give two entries, the second null. Code that draws from the group
            // must allow for that.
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

// Not an exact inverse of ToCaseReward: indices 3 and 99, with 99 unknown, come back as 3 alone.
// Group chances and amounts are copied unchanged.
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
