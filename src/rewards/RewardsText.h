#pragma once
#include <cstdint>

namespace eng {
class Label;
}

// The rewards' countdown labels: hours, minutes and seconds, with the days in front of a wait of a
// day or more (the day mark is the locale's "days_short").
namespace RewardsText {

void SetCountdown(eng::Label& label, std::int64_t seconds);

} // namespace RewardsText
