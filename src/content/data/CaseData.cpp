/*
 * Turns the JSON list of case kinds into checked records, and those records into the case objects
 * that carry real hero tables. CaseKinds reads the file on its first call, takes the hero count
 * from Data() and lets ParseCaseKinds sort good entries from bad. MakeCaseKinds is a separate
 * step, because its caller supplies the heroes. The data directory has to be set before CaseKinds
 * is first called, since both its own file and Data() are read from there and then kept.
 */
#include "content/data/CaseData.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/data/Data.h"
#include "heroes/Hero.h"
#include "platform/services/Log.h"

namespace content {

std::vector<CaseKindData> ParseCaseKinds(const nlohmann::json& json, int heroCount, std::string_view file) {
    std::vector<CaseKindData> kinds;
    const std::string name(file);
    if (!json.is_object() || !json.contains("cases") || !json["cases"].is_array()) {
        eng::Debug::LogWarning(name + ": cases: expected a list of case kinds; there are none");
        return kinds;
    }
    const nlohmann::json& list = json["cases"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index is the position in the file, not in the returned list. The two drift apart
        // once an entry is rejected: if entry 1 is left out, entry 2 is returned at index 1.
        const std::string where = name + ": cases[" + std::to_string(i) + "]";
        // The saved form's reader checks every member; the ordered form it reads keeps no order here.
        const nlohmann::ordered_json entry = nlohmann::ordered_json::parse(list[i].dump());
        CaseKindData kind;
        // A kind that names itself in neither language keeps a new kind's names.
        const CaseSO fresh;
        kind.form.Name = fresh.Name;
        kind.form.RussianName = fresh.RussianName;
        if (!CaseSaved::ReadCase(entry, kind.form, where)) continue;
        const auto chance = entry.find("ChanceToDrop");
        // The end check must come first, as the later tests read through the iterator. A weight
        // that fails any test leaves the default 0, but the kind itself stays in the list.
        if (chance == entry.end() || !chance->is_number() || !std::isfinite(chance->get<double>()) || chance->get<double>() < 0) {
            eng::Debug::LogWarning(where + ".ChanceToDrop: expected a weight of 0 or more; the kind never drops");
        } else {
            kind.ChanceToDrop = chance->get<float>();
        }
        float total = 0;
        for (const HeroRewardDTO& group : kind.form.Rewards.Hero) {
            total += group.ChanceDrop;
            for (const int hero : group.Heroes)
                if (hero >= heroCount) eng::Debug::LogWarning(where + ".Rewards: no hero " + std::to_string(hero) + " in the catalogue");
        }
        // The small tolerance absorbs float rounding, not sloppy tables: three groups of 33.33
        // total 99.99, which is 0.01 off and is logged. The kind is kept either way.
        if (std::abs(total - 100) > 1e-3f)
            eng::Debug::LogWarning(where + ".Rewards.Hero: the chances total " + std::to_string(total) + ", not 100; they are scaled");
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

const std::vector<CaseKindData>& CaseKinds() {
    static const std::vector<CaseKindData> kinds = [] {
        const std::string path = DataDirectory() + "/cases.json";
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, bad or empty text gives a discarded value, so one test below
        // covers both a missing file and a broken one.
        const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
        if (!in || json.is_discarded()) {
            eng::Debug::LogWarning(path + ": unreadable; the game has no case kinds");
            return std::vector<CaseKindData>{};
        }
        return ParseCaseKinds(json, static_cast<int>(Data().heroes.heroes.size()));
    }();
    return kinds;
}

std::vector<CaseSO> MakeCaseKinds(const std::vector<CaseKindData>& kinds, const std::vector<Hero>& heroes) {
    std::vector<CaseSO> out;
    for (const CaseKindData& kind : kinds) {
        CaseSO so;
        so.Name = kind.form.Name;
        so.RussianName = kind.form.RussianName;
        so.TimeToOpen = kind.form.TimeToOpen;
        so.Rarity = static_cast<CaseRarity>(kind.form.Rarity);
        so.Sprite = kind.form.Sprite;
        so.ChanceToDrop = kind.ChanceToDrop;
        so.Rewards = std::make_shared<const CaseReward>(ToCaseReward(kind.form.Rewards, &heroes));
        out.push_back(std::move(so));
    }
    return out;
}

} // namespace content
