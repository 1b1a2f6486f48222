#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class Case;
struct CaseReward;
struct Hero;

// The saved form of the owned cases ("SavedCases"): one compact JSON object whose members keep
// this order, enums as integers, hero groups by catalogue index.
struct HeroRewardDTO {
    int Rarity = 0;
    std::vector<int> Heroes;
    float ChanceDrop = 0;
};

struct CaseRewardDTO {
    std::vector<HeroRewardDTO> Hero;
    int MinChips = 0;
    int MaxChips = 0;
    int MinDonate = 0;
    int MaxDonate = 0;
    int ChanceDonate = 0;
};

struct CaseDTO {
    std::string Name;
    std::string RussianName;
    std::int64_t TimeToOpen = 0;
    int Rarity = 0;
    int Sprite = 0;
    std::int64_t TimeStartOpen = 0;
    bool OpenStarted = false;
    CaseRewardDTO Rewards;
};

struct CaseWrapper {
    std::vector<CaseDTO> Cases;
};

namespace CaseSaved {

inline constexpr std::size_t MAX_CASES = 4;
// Deeper JSON is no saved form of ours; the reader refuses it before parsing.
inline constexpr int MAX_DEPTH = 16;
// A wait or a reward amount beyond these is damage, not a value the game writes.
inline constexpr std::int64_t MAX_WAIT_SECONDS = 100LL * 365 * 86400;

std::string Write(const CaseWrapper& wrapper);
// The same text into `out`, whose room is kept: once it has held a text as long, writing takes
// no heap (the store saves after every change, a run's end among them).
void Write(const CaseWrapper& wrapper, std::string& out);
// Straight from the owned cases, as the store saves them.
void Write(const std::vector<std::shared_ptr<Case>>& cases, std::string& out);

// Reads the text field by field: members it does not know are ignored, missing ones keep their
// defaults, and a case with a member of the wrong type or out of range is dropped (one log line
// each), so the sound cases are kept. Text that is no JSON object gives no cases. At most
// MAX_CASES cases are kept. `sound` is false when anything was dropped or repaired.
CaseWrapper Read(std::string_view text, bool* sound = nullptr);

// One case's members from a JSON object (also the case kinds of data/cases.json); false, with a
// log line naming `where`, when the object is not a sound case.
bool ReadCase(const nlohmann::ordered_json& value, CaseDTO& out, const std::string& where);

} // namespace CaseSaved

// The hero groups by index and back; an index the catalogue lacks leaves a null entry.
CaseReward ToCaseReward(const CaseRewardDTO& dto, const std::vector<Hero>* heroes = nullptr);
CaseRewardDTO ToCaseRewardDTO(const CaseReward& rewards);
