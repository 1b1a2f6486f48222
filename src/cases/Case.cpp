/*
 * Holds one owned case: its data, its wait measured against the clock, its conversion to and from
 * the saved form, and its reward draw. For the hero, DrawOrder turns the table's chances into
 * adjoining ranges on [0, 100], PickGroup finds the range a number falls in, and CalculateHero
 * picks a member of that group. Reward then adds coins, donate coins and experience. Without a
 * random service each draw gives its minimum.
 */
#include "cases/Case.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "cases/CaseSaved.h"
#include "heroes/Hero.h"
#include "heroes/Heroes.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace {

int Draw(int minInclusive, int maxExclusive) {
    eng::Random* random = eng::Random::Current();
    return random ? random->Range(minInclusive, maxExclusive) : minInclusive;
}

float Draw(float minInclusive, float maxInclusive) {
    eng::Random* random = eng::Random::Current();
    return random ? random->Range(minInclusive, maxInclusive) : minInclusive;
}

// NaN, infinite and negative chances count as 0. A NaN would break the ordering std::stable_sort
// relies on and spoil the total.
float Weight(float chance) { return std::isfinite(chance) && chance > 0 ? chance : 0; }

} // namespace

Case::Case(const CaseSO& caseSO) { Assign(caseSO); }

void Case::Assign(const CaseSO& caseSO) {
    // Assigning into the existing strings lets a spare case reuse the room it has reserved.
    Name.assign(caseSO.Name);
    RussianName.assign(caseSO.RussianName);
    TimeToOpen = caseSO.TimeToOpen;
    Rarity = caseSO.Rarity;
    Sprite = caseSO.Sprite;
    TimeStartOpen = 0;
    OpenStarted = false;
    // The table is shared with the kind, not copied; it is const, so no case can change it for the
    // others.
    Rewards = caseSO.Rewards;
}

Case::Case(const CaseDTO& caseDTO, const std::vector<::Hero>* heroes) { ConvertFromDTO(caseDTO, heroes); }

void Case::ConvertFromDTO(const CaseDTO& dto, const std::vector<::Hero>* heroes) {
    Name = dto.Name;
    RussianName = dto.RussianName;
    TimeToOpen = dto.TimeToOpen;
    Rarity = static_cast<CaseRarity>(dto.Rarity);
    Sprite = dto.Sprite;
    TimeStartOpen = dto.TimeStartOpen;
    OpenStarted = dto.OpenStarted;
    Rewards = std::make_shared<const CaseReward>(ToCaseReward(dto.Rewards, heroes));
}

CaseDTO Case::ConvertToDTO() const {
    CaseDTO dto;
    dto.Name = Name;
    dto.RussianName = RussianName;
    dto.TimeToOpen = TimeToOpen;
    dto.Rarity = static_cast<int>(Rarity);
    dto.Sprite = Sprite;
    dto.TimeStartOpen = TimeStartOpen;
    dto.OpenStarted = OpenStarted;
    if (Rewards) dto.Rewards = ToCaseRewardDTO(*Rewards);
    return dto;
}

std::int64_t Case::Now() {
    const eng::Clock* clock = eng::Clock::Current();
    return clock ? clock->UnixSeconds() : 0;
}

// With TimeStartOpen 999 and TimeToOpen 10, one second is left at 1008 and the case stays shut; at
// 1009 none is left and it opens.
bool Case::CanOpen(float) const { return TimeStartOpen + TimeToOpen - Now() < 1; }

std::int64_t Case::RemainingSeconds() const {
    const std::int64_t left = TimeStartOpen + TimeToOpen - Now();
    // ReduceTime can push TimeToOpen below 0, and std::clamp needs its upper bound to be no less
    // than its lower one, hence the inner max.
    return std::clamp<std::int64_t>(left, 0, std::max<std::int64_t>(TimeToOpen, 0));
}

void Case::ReduceTime(std::int64_t hoursToReduce) { TimeToOpen -= hoursToReduce; }

std::vector<HeroGroupOdds> DrawOrder(const CaseReward& rewards) {
    std::vector<HeroGroupOdds> order;
    for (const HeroReward& group : rewards.Hero) {
        HeroGroupOdds odds;
        // The result points into `rewards`, so the table must outlive it.
        odds.group = &group;
        for (const ::Hero* hero : group.Heroes)
            if (hero) odds.heroes.push_back(hero);
        if (!odds.heroes.empty()) order.push_back(std::move(odds));
    }
    std::stable_sort(order.begin(), order.end(), [](const HeroGroupOdds& a, const HeroGroupOdds& b) {
        return Weight(a.group->ChanceDrop) > Weight(b.group->ChanceDrop);
    });
    double total = 0;
    for (const HeroGroupOdds& odds : order) total += Weight(odds.group->ChanceDrop);
    // A table that totals 100 keeps its ranges exactly; another one is scaled onto [0, 100]
    // (one that totals 0 splits it evenly).
    double running = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const double weight = total > 0 ? Weight(order[i].group->ChanceDrop) : 1;
        // Chances 60 and 20 total 80, so the scale is 1.25 and the ranges become [0, 75) and [75,
        // 100]. With a total of 0, four groups get 25 each.
        const double scale = total > 0 ? (std::abs(total - 100) < 1e-3 ? 1 : 100 / total) : 100.0 / static_cast<double>(order.size());
        order[i].low = static_cast<float>(running * scale);
        running += weight;
        // The last range ends at exactly 100, so rounding cannot leave a gap at the top.
        order[i].high = i + 1 == order.size() ? 100.0f : static_cast<float>(running * scale);
    }
    return order;
}

const HeroGroupOdds* PickGroup(const std::vector<HeroGroupOdds>& order, float r) {
    // The highs ascend, so the first one above r marks the group and low need not be tested. With
    // highs 75 and 100, r = 75 goes to the second group.
    for (const HeroGroupOdds& odds : order)
        if (r < odds.high) return &odds;
    return order.empty() ? nullptr : &order.back(); // r == 100
}

const ::Hero* CalculateHero(const CaseReward& rewards) {
    const std::vector<HeroGroupOdds> order = DrawOrder(rewards);
    const float r = Draw(0.0f, 100.0f);
    const HeroGroupOdds* picked = PickGroup(order, r);
    if (!picked) return nullptr;
    // DrawOrder drops groups without heroes, so there is at least one to index. The returned
    // pointer comes from the table and outlives the local `order`.
    return picked->heroes[static_cast<std::size_t>(Draw(0, static_cast<int>(picked->heroes.size())))];
}

RewardCalculated Case::Reward() const {
    RewardCalculated reward;
    static const CaseReward EMPTY;
    const CaseReward& table = Rewards ? *Rewards : EMPTY;
    reward.Hero = CalculateHero(table);
    if (!reward.Hero) {
        // A table without any hero: the catalogue's first hero takes the experience.
        eng::Debug::LogWarning("Case \"" + Name + "\": its reward table names no hero; the default hero gets the experience");
        if (Heroes::Instance && !Heroes::Instance->HeroesList().empty()) reward.Hero = &Heroes::Instance->HeroesList().front();
    }
    // The integer draw leaves out its upper end, so MaxChips itself is not given; the same holds
    // for MaxDonate below.
    reward.Chips = Draw(table.MinChips, table.MaxChips);
    // p runs from 0 to 99, so a ChanceDonate of 25 wins on 0 to 24.
    const int p = Draw(0, 100);
    reward.Donate = p < table.ChanceDonate ? Draw(table.MinDonate, table.MaxDonate) : 0;
    const int most = reward.Hero ? std::max(1, reward.Hero->XPMaxPerCase) : 1;
    // Adding 1 makes the hero's maximum reachable: 20 gives 1 to 20. INT_MAX is handled apart
    // because adding 1 would overflow.
    reward.CountHero = most == INT_MAX ? Draw(1, INT_MAX) : Draw(1, most + 1);
    return reward;
}
