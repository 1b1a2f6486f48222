#include "content/data/RewardsData.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "content/data/Data.h"
#include "platform/services/DataField.h"
#include "platform/services/Log.h"

namespace content {

namespace {

// Exactly `count` amounts of coins: a bad entry, and each one missing from a short list, takes the
// built-in value of its place.
std::vector<int> Amounts(const eng::Field& list, const std::vector<int>& builtIn) {
    std::vector<int> out;
    if (!list.IsArray()) {
        list.Warn(list.Present() ? "expected an array" : "missing", "the built-in amounts");
        return builtIn;
    }
    for (std::size_t i = 0; i < list.Size() && i < builtIn.size(); ++i) out.push_back(list.At(i).Integer(0, 1000000, builtIn[i]));
    if (list.Size() != builtIn.size())
        list.Warn("needs " + std::to_string(builtIn.size()) + " entries, has " + std::to_string(list.Size()),
                  "the built-in amounts for the missing ones, and none beyond");
    for (std::size_t i = out.size(); i < builtIn.size(); ++i) out.push_back(builtIn[i]);
    return out;
}

// "MM-dd".
bool MonthDay(const eng::Field& f, int& month, int& day) {
    const std::optional<std::string> text = f.String();
    if (text && text->size() == 5 && (*text)[2] == '-') {
        const int m = std::atoi(text->substr(0, 2).c_str()), d = std::atoi(text->substr(3, 2).c_str());
        if (m >= 1 && m <= 12 && d >= 1 && d <= 31) {
            month = m;
            day = d;
            return true;
        }
    }
    f.Warn("expected a date \"MM-dd\"", std::to_string(month) + "-" + std::to_string(day));
    return false;
}

EventEditionData Edition(const eng::Field& f, EventEditionData e, int toiletCount) {
    if (const std::optional<std::string> n = f.Child("name").String()) e.name = *n;
    if (const std::optional<std::string> n = f.Child("russianName").String()) e.russianName = *n;
    if (e.window.kind == EventWindow::Kind::FromEaster) {
        e.window.fromEaster = f.Child("fromEaster").Integer(-60, 60, e.window.fromEaster);
        e.window.days = f.Child("days").Integer(1, 60, e.window.days);
    } else {
        MonthDay(f.Child("from"), e.window.fromMonth, e.window.fromDay);
        MonthDay(f.Child("to"), e.window.toMonth, e.window.toDay);
    }
    e.toilet = f.Child("toilet").Integer(0, std::max(0, toiletCount - 1), std::min(e.toilet, std::max(0, toiletCount - 1)));
    // A target of 0 would grant the toilet with no gift collected and hide every gift at once.
    e.giftsToUnlockToilet = f.Child("giftsToUnlockToilet").Integer(1, 100000, e.giftsToUnlockToilet);
    e.dailyGiftRewards = Amounts(f.Child("dailyGiftRewards"), e.dailyGiftRewards);
    return e;
}

RewardsData BuiltIn() {
    RewardsData d;
    d.easter.name = "Easter";
    d.easter.russianName = "Пасха";
    d.easter.window = EventWindow::Easter(-7, 14);
    d.easter.toilet = 5;
    d.newYear.name = "New Year";
    d.newYear.russianName = "Новый год";
    d.newYear.window = EventWindow::Fixed(12, 20, 1, 10);
    d.newYear.toilet = 6;
    return d;
}

} // namespace

RewardsData ParseRewards(const nlohmann::json& json, int heroCount, int toiletCount, std::string_view file) {
    RewardsData d = BuiltIn();
    const eng::Field root(&json, "", file);
    const eng::Field daily = root.Child("daily");
    d.daily.bonus = Amounts(daily.Child("bonus"), d.daily.bonus);
    d.daily.bonusHero = daily.Child("bonusHero").Integer(0, std::max(0, heroCount - 1), std::min(d.daily.bonusHero, std::max(0, heroCount - 1)));
    d.daily.intervalSeconds = daily.Child("intervalSeconds").Integer(1, INT_MAX / 2, d.daily.intervalSeconds);
    const eng::Field events = root.Child("events");
    d.easter = Edition(events.Child("easter"), d.easter, toiletCount);
    d.newYear = Edition(events.Child("newYear"), d.newYear, toiletCount);
    return d;
}

const RewardsData& Rewards() {
    static const RewardsData data = [] {
        const int heroes = static_cast<int>(Data().heroes.heroes.size()), toilets = static_cast<int>(Data().heroes.toilets.size());
        try {
            return ParseRewards(eng::ReadJsonFile(DataDirectory() + "/rewards.json"), heroes, toilets);
        } catch (const eng::DataError& e) {
            eng::Debug::LogWarning(std::string(e.what()) + "; the daily bonus and the events use their built-in values");
            return ParseRewards(nlohmann::json::object(), heroes, toilets);
        }
    }();
    return data;
}

} // namespace content
