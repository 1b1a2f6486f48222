#pragma once
#include <string>
#include <vector>

// A booster kind's upgrade table: its duration at each bought level and the price of the next
// level. Made once from data/boosters.json and shared by reference.
struct BoosterConfig {
    static constexpr const char* LEVEL_KEY_PREFIX = "BoosterLevel";

    std::string Name;
    int MaxLevel = 0;
    std::vector<int> Price;    // Price[L]: from level L to L + 1; entries 0 .. MaxLevel - 1
    std::vector<int> Duration; // Duration[L]: whole seconds at level L; entries 0 .. MaxLevel

    // The level saved under "BoosterLevel" + Name, 0 when absent. A saved value outside
    // 0 .. MaxLevel or of another type reads as the nearest sound level, with a log line.
    int GetCurrentLevel() const;
    int GetDuration() const;
    // "BoosterLevel" + Name, built once.
    const std::string& LevelKey() const;

private:
    int ReadSavedLevel(bool& wrongType) const;
    void Report(const std::string& problem) const;

    mutable std::string _levelKey;
    mutable std::string _keyName;
    mutable bool _reported = false;
};
