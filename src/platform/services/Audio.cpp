/*
 * Keeps the current sound back-end and implements the recording one, which plays nothing. Requests
 * go into a growing log, while a separate map holds the voices started and not yet stopped.
 * Counting reads the log and the looping check reads the map, so clearing the log leaves the
 * looping answer unchanged.
 */
#include "platform/services/Audio.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::atomic<AudioOutput*> AudioOutput::_current{nullptr};

AudioOutput::~AudioOutput() = default;

float AudioOutput::ClampDb(float db) {
    // std::clamp would hand a NaN back, because comparisons with it are false, so it is caught
    // first.
    if (std::isnan(db)) return MIN_DB;
    return std::clamp(db, MIN_DB, MAX_DB);
}

AudioOutput* AudioOutput::Current() {
    return _current.load(std::memory_order_acquire);
}

void AudioOutput::SetCurrent(AudioOutput* audio) {
    _current.store(audio, std::memory_order_release);
}

int RecordingAudio::Play(const AudioRequest& request) {
    // Incrementing first makes the first voice 1 and keeps 0 free to mean no voice.
    const int voice = ++_nextVoice;
    _records.push_back({Kind::Play, request, voice});
    // One-shots stay here until stopped too; the loop flag tells them apart.
    _voices[voice] = {request.clip, request.loop};
    return voice;
}

void RecordingAudio::Stop(int voice) {
    // An unknown or already stopped voice is still recorded, with an empty clip.
    Record r{Kind::Stop, {}, voice};
    if (auto it = _voices.find(voice); it != _voices.end()) {
        r.request.clip = it->second.clip;
        _voices.erase(it);
    }
    _records.push_back(std::move(r));
}

void RecordingAudio::StopClip(std::string_view clip) {
    Record r{Kind::StopClip, {}, 0};
    r.request.clip = clip;
    // One record covers however many voices are dropped, even none.
    _records.push_back(std::move(r));
    std::erase_if(_voices, [&](const auto& v) { return v.second.clip == clip; });
}

void RecordingAudio::SetGroupVolumeDb(std::string_view group, float db) {
    db = ClampDb(db);
    for (auto& g : _groups)
        if (g.first == group) {
            g.second = db;
            return;
        }
    _groups.emplace_back(std::string(group), db);
}

float RecordingAudio::GroupVolumeDb(std::string_view group) const {
    for (const auto& g : _groups)
        if (g.first == group) return g.second;
    return 0;
}

void RecordingAudio::SetPaused(bool paused) {
    _paused = paused;
}

std::vector<AudioRequest> RecordingAudio::Played() const {
    std::vector<AudioRequest> out;
    for (const Record& r : _records)
        if (r.kind == Kind::Play) out.push_back(r.request);
    return out;
}

int RecordingAudio::CountOf(std::string_view clip) const {
    return static_cast<int>(std::count_if(_records.begin(), _records.end(), [&](const Record& r) {
        return r.kind == Kind::Play && r.request.clip == clip;
    }));
}

bool RecordingAudio::IsLooping(std::string_view clip) const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [&](const auto& v) { return v.second.loop && v.second.clip == clip; });
}

void RecordingAudio::Clear() {
    _records.clear();
}

} // namespace eng
