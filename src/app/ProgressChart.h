#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct ChartSeries {
    std::string name;                 // shown in the legend
    std::uint8_t r = 0, g = 0, b = 0; // line colour
    std::vector<double> values;       // one per day, day 1 first
};

struct ChartPanel {
    std::string title; // e.g. "Coins" or "Heroes owned"
    std::vector<ChartSeries> series;
};

// Draws the panels one above the other (x axis: days 1..N, y axis from 0 to the panel's maximum,
// labelled) into a PNG of width x height. Same input, same bytes. Returns false and sets `error`
// (a line naming the path and the reason) when the file cannot be written; writes nothing half.
// A value that is not a number or below zero is drawn as 0, with a log line per series.
bool WriteProgressChart(const std::string& path, const std::vector<ChartPanel>& panels, int width, int height,
                        std::string& error);

// How an axis label reads: "950", "0.25", "1.2k", "1.2M", "3B".
std::string FormatChartTick(double value);

} // namespace app
