#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cases/CaseSO.h"

struct CaseDTO;

// What one opening gives: experience for a hero, coins and perhaps donate coins.
struct RewardCalculated {
    const ::Hero* Hero = nullptr;
    int CountHero = 0;
    int Chips = 0;
    int Donate = 0;
};

// A case the player owns: its kind's names, look and table, and its wait.
class Case {
public:
    static constexpr int MAX_RARITY = static_cast<int>(CaseRarity::Titan);

    std::string Name;
    std::string RussianName;
    std::int64_t TimeToOpen = 0;
    CaseRarity Rarity = CaseRarity::Alliance;
    int Sprite = 0;
    std::int64_t TimeStartOpen = 0; // Unix seconds at the start of the wait, minus 1; 0 before
    bool OpenStarted = false;
    std::shared_ptr<const CaseReward> Rewards = std::make_shared<CaseReward>();

    Case() = default;
    explicit Case(const CaseSO& caseSO);
    // The saved form's hero indexes are looked up in `heroes` (the catalogue by default).
    explicit Case(const CaseDTO& caseDTO, const std::vector<::Hero>* heroes = nullptr);

    void ConvertFromDTO(const CaseDTO& caseDTO, const std::vector<::Hero>* heroes = nullptr);
    CaseDTO ConvertToDTO() const;
    // Becomes a new case of that kind, keeping its own room (a spare case reused for a drop).
    void Assign(const CaseSO& caseSO);

    // The wait is over (the argument is not used).
    bool CanOpen(float time = 0) const;
    // Seconds left of the wait as a countdown shows them: never below 0, never above the wait
    // itself, even with the device clock set back.
    std::int64_t RemainingSeconds() const;
    // Takes `hoursToReduce` seconds (sic) off the wait.
    void ReduceTime(std::int64_t hoursToReduce);
    RewardCalculated Reward() const;

    // The Unix time the case rules read: the clock service's, 0 without one.
    static std::int64_t Now();
};

// The groups of a table in the order the draw walks them (highest chance first, ties in table
// order), with the heroes each can give and the share of draws that picks it. The draw and the
// odds the case view shows both come from here, so the two cannot disagree.
// Tables whose groups total 100 and name only real heroes are drawn exactly as written; a group
// without a hero is left out and the others' chances are scaled to fill [0, 100], so any table
// that names a hero gives one.
struct HeroGroupOdds {
    const HeroReward* group = nullptr;
    std::vector<const ::Hero*> heroes; // the group's heroes that exist, in table order
    float low = 0, high = 0;           // a draw in [low, high) picks it; the last one also takes 100
    float Share() const { return (high - low) / 100.0f; }
};
std::vector<HeroGroupOdds> DrawOrder(const CaseReward& rewards);
// The group a real draw r in [0, 100] picks; null only when no group has a hero.
const HeroGroupOdds* PickGroup(const std::vector<HeroGroupOdds>& order, float r);
// The hero draw: r in [0, 100], then a member of the picked group. Null only for a table
// without any hero.
const ::Hero* CalculateHero(const CaseReward& rewards);
