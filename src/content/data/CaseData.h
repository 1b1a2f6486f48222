#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "cases/CaseSO.h"
#include "cases/CaseSaved.h"

struct Hero;

namespace content {

// The case kinds of data/cases.json: each one the members of a saved case (hero groups by
// catalogue index) plus its drop weight.
struct CaseKindData {
    CaseDTO form;
    float ChanceToDrop = 0;
};

// A kind with a wrong member is left out with a log line naming the file and the field; a hero
// index the catalogue lacks, or a table whose chances do not total 100, is logged too.
std::vector<CaseKindData> ParseCaseKinds(const nlohmann::json& json, int heroCount, std::string_view file = "cases.json");
// Read once from the data directory; an unreadable file gives no kinds, with a log line.
const std::vector<CaseKindData>& CaseKinds();
// The kinds with their tables' heroes looked up in `heroes` (the catalogue beside the store).
std::vector<CaseSO> MakeCaseKinds(const std::vector<CaseKindData>& kinds, const std::vector<Hero>& heroes);

} // namespace content
