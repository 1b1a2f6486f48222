#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

// Per-frame figures for `--stats`: where the CPU time of each frame went and how many draw calls
// it made, summarised at exit, over all frames and again for each scene shown (the menu's frames
// apart from a run's).
class FrameStats {
public:
    struct Frame {
        double totalMs;  // whole frame, logic and rendering
        double gameMs;   // world step and building the draw lists
        double driverMs; // GL calls and the buffer swap
        int drawCalls;
        int scene = -1; // SceneIndex of the scene the frame showed, -1 for none
    };

    void Add(const Frame& frame) { _frames.push_back(frame); }
    // A small number for the scene's name, the same for the same name.
    int SceneIndex(std::string_view name);
    void SetFirstFrameMs(double ms) { _firstFrameMs = ms; }
    std::size_t Count() const { return _frames.size(); }
    const std::vector<Frame>& Frames() const { return _frames; }

    // Nearest-rank percentile of a sample (p in 0..100); 0 for an empty sample.
    static double Percentile(std::vector<double> values, double p);
    // Peak resident memory in MiB from /proc/self/status, 0 where it cannot be read.
    static double PeakResidentMiB();
    // Milliseconds since the process started, from the kernel's record of its start.
    static double MsSinceProcessStart();

    std::string Report() const;

private:
    std::vector<Frame> _frames;
    std::vector<std::string> _scenes;
    double _firstFrameMs = 0;
};

} // namespace frontend
