/*
 * Reads the booster catalogue from JSON so that each kind ends up with usable values whatever the
 * file holds. ParseBoosters starts from DefaultBoosters and overwrites one kind at a time with
 * ParseConfig and ParseLook, which fall back field by field and report what they replaced. The
 * list of names already taken is carried from kind to kind to catch duplicates, so the order of
 * kinds in the file decides who keeps a name.
 */
#include "content/data/BoosterData.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/data/Data.h"
#include "platform/services/DataField.h"
#include "platform/services/Log.h"

namespace content {

namespace {

using nlohmann::json;

// Indexed by a kind's place in the catalogue. These are also fallback names, and a name identifies
// a saved level, so changing one affects saves made under it.
constexpr std::array<const char*, BoosterCatalogue::KINDS> NAMES{"Toilet", "Blaster", "Jetpack", "DoubleCoins"};

// Whole numbers per level: a bad entry takes the one before it (or `first`), a short list is
// padded with its last entry up to `count`.
std::vector<int> Levels(const eng::Field& list, std::size_t count, int min, int max, int first) {
    std::vector<int> out;
    if (!list.IsArray()) {
        if (count > 0) list.Warn(list.Present() ? "expected an array" : "missing", "[" + std::to_string(first) + "]");
    } else {
        // With count 4 and first 10, the list [5, "x", 9] becomes 5, 5, 9, 9. Entries beyond count
        // are kept, not cut off.
        for (std::size_t i = 0; i < list.Size(); ++i) out.push_back(list.At(i).Integer(min, max, out.empty() ? first : out.back()));
        if (out.size() < count && !out.empty())
            list.Warn("needs " + std::to_string(count) + " entries, has " + std::to_string(out.size()),
                      "its last entry for the rest");
    }
    // An empty array arrives here with nothing to repeat; without this seed, back() on an empty
    // vector would be undefined.
    if (out.empty() && count > 0) out.push_back(first);
    while (out.size() < count) out.push_back(out.back());
    return out;
}

eng::Primitive ParseMesh(const eng::Field& f, eng::Primitive fallback) {
    const std::optional<std::string> name = f.String();
    // Comparing an empty optional with text is simply false, so a missing or non-text name falls
    // through to the warning.
    if (name == "box") return eng::Primitive::Box;
    if (name == "cylinder") return eng::Primitive::Cylinder;
    if (name == "sphere") return eng::Primitive::Sphere;
    if (name == "capsule") return eng::Primitive::Capsule;
    f.Warn(name ? "unknown mesh \"" + *name + "\" (box, cylinder, sphere or capsule)" : "expected a mesh name", "the default");
    return fallback;
}

BoosterMesh ParseLook(const eng::Field& f, const BoosterMesh& fallback) {
    if (!f.IsObject()) {
        f.Warn(f.Present() ? "expected an object" : "missing", "the default look");
        return fallback;
    }
    BoosterMesh look;
    look.Mesh = ParseMesh(f.Child("Mesh"), fallback.Mesh);
    const eng::Field materials = f.Child("Materials");
    // A bad colour takes the fallback's first one, or white if it has none. An empty array is
    // accepted and adds no materials.
    if (materials.IsArray()) {
        for (std::size_t i = 0; i < materials.Size(); ++i)
            look.Materials.push_back(materials.At(i).Colour(fallback.Materials.empty() ? glm::vec4(1) : fallback.Materials.front()));
    } else {
        materials.Warn(materials.Present() ? "expected an array of colours" : "missing", "the default colour");
        look.Materials = fallback.Materials;
    }
    look.Scale = f.Child("Scale").Vec3(fallback.Scale);
    look.Offset = f.Child("Offset").Vec3(fallback.Offset);
    look.Color = f.Child("Color").Colour(fallback.Color);
    return look;
}

BoosterConfig ParseConfig(const eng::Field& f, std::size_t index, const std::vector<std::string>& taken) {
    BoosterConfig c;
    std::optional<std::string> name = f.Child("Name").String();
    // The first kind to use a name keeps it. If the second kind repeats "Toilet" it becomes
    // "Blaster", or "Blaster1" if the first kind already took that.
    if (!name || std::find(taken.begin(), taken.end(), *name) != taken.end()) {
        std::string fallback = NAMES[index];
        if (std::find(taken.begin(), taken.end(), fallback) != taken.end()) fallback += std::to_string(index);
        f.Child("Name").Warn(name ? "\"" + *name + "\" is already another kind's (it names the saved level)"
                                  : "expected a name",
                             "\"" + fallback + "\"");
        name = fallback;
    }
    c.Name = *name;
    // Without a readable MaxLevel the price list tells how many levels there are to buy, so the
    // levels players bought keep counting.
    const eng::Field prices = f.Child("Price");
    c.MaxLevel = f.Child("MaxLevel").Integer(0, MAX_LEVELS, std::min(static_cast<int>(prices.Size()), MAX_LEVELS));
    // Level 0 has a duration too, hence one entry more than MaxLevel: a maximum of 3 needs 4
    // durations.
    c.Duration = Levels(f.Child("Duration"), static_cast<std::size_t>(c.MaxLevel) + 1, 0, MAX_DURATION, DEFAULT_DURATION);
    // A level with no price can never be bought: the table stops below it.
    std::vector<int> price;
    // A bad price repeats the one before it, and a bad first price becomes 0.
    for (std::size_t i = 0; i < prices.Size(); ++i) price.push_back(prices.At(i).Integer(0, MAX_PRICE, price.empty() ? 0 : price.back()));
    // With MaxLevel 5 and 3 prices the maximum drops to 3. Durations were sized before this cut,
    // so that list keeps its 6 entries; read it by level, not by its length.
    if (static_cast<int>(price.size()) < c.MaxLevel) {
        prices.Warn(prices.IsArray() ? "needs " + std::to_string(c.MaxLevel) + " prices, has " + std::to_string(price.size())
                                     : (prices.Present() ? "expected an array" : "missing"),
                    "MaxLevel " + std::to_string(price.size()));
        c.MaxLevel = static_cast<int>(price.size());
    }
    c.Price = std::move(price);
    return c;
}

} // namespace

// One duration matches MaxLevel 0, keeping the rule of MaxLevel + 1 entries, and no prices are
// needed because there is nothing to buy.
BoosterCatalogue DefaultBoosters() {
    BoosterCatalogue c;
    for (std::size_t i = 0; i < BoosterCatalogue::KINDS; ++i) {
        c.configs[i].Name = NAMES[i];
        c.configs[i].MaxLevel = 0;
        c.configs[i].Duration = {DEFAULT_DURATION};
        c.looks[i].Materials = {glm::vec4(1)};
    }
    return c;
}

BoosterCatalogue ParseBoosters(const json& value, std::string_view file) {
    BoosterCatalogue c = DefaultBoosters();
    const eng::Field list = eng::Field(&value, "", file).Child("boosters");
    if (!list.IsArray()) {
        list.Warn(list.Present() ? "expected an array of four kinds" : "missing", "the built-in boosters");
        return c;
    }
    if (list.Size() != BoosterCatalogue::KINDS)
        list.Warn("expected four kinds (toilet ride, blaster, jetpack, double coins), got " + std::to_string(list.Size()),
                  "the first four and built-in ones for any missing");
    std::vector<std::string> taken;
    // Both bounds matter: extra entries are ignored, and kinds past a short list keep their
    // defaults.
    for (std::size_t i = 0; i < BoosterCatalogue::KINDS && i < list.Size(); ++i) {
        const eng::Field kind = list.At(i);
        if (!kind.IsObject()) {
            kind.Warn("expected an object", "the built-in " + std::string(NAMES[i]));
        } else {
            c.configs[i] = ParseConfig(kind, i, taken);
            c.looks[i] = ParseLook(kind.Child("look"), c.looks[i]);
        }
        // Recorded even when the entry was rejected, since its built-in name is then in use and
        // later kinds must not repeat it.
        taken.push_back(c.configs[i].Name);
    }
    return c;
}

BoosterCatalogue LoadBoosters(const std::string& path) {
    // No file name is passed on, so field warnings say boosters.json whatever the path.
    if (std::optional<json> file = eng::ReadOptionalJsonFile(path, "the built-in boosters")) return ParseBoosters(*file);
    return DefaultBoosters();
}

} // namespace content
