#pragma once
#include <atomic>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

struct AudioRequest {
    // 0 is the most important voice, 256 the least; when every channel is busy a sound only
    // takes the place of one that matters no more than it does.
    static constexpr int DEFAULT_PRIORITY = 128;

    std::string clip;
    std::string group;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    int priority = DEFAULT_PRIORITY;
};

// The sound back-end the game's audio front calls. Voice ids are positive; 0 is no voice.
class AudioOutput {
public:
    static constexpr float MIN_DB = -80;
    static constexpr float MAX_DB = 20;

    virtual ~AudioOutput();
    virtual int Play(const AudioRequest& request) = 0;
    virtual void Stop(int voice) = 0;
    virtual void StopClip(std::string_view clip) = 0;
    // Mixer group volume in decibels, held within [MIN_DB, MAX_DB]; a group never set is at 0 dB.
    virtual void SetGroupVolumeDb(std::string_view group, float db) = 0;
    virtual float GroupVolumeDb(std::string_view group) const = 0;
    virtual void SetPaused(bool paused) = 0;

    // A slider at 0 maps to -inf dB; that and anything past the ends is held to the range.
    // NaN gives MIN_DB, so a broken value silences rather than blasts.
    static float ClampDb(float db);

    static AudioOutput* Current();
    static void SetCurrent(AudioOutput* audio);

private:
    static std::atomic<AudioOutput*> _current;
};

// Headless audio that keeps nothing: for long autoplay runs and allocation checks, where a record
// of every sound would only grow.
class SilentAudio final : public AudioOutput {
public:
    int Play(const AudioRequest&) override { return ++_nextVoice > 0 ? _nextVoice : (_nextVoice = 1); }
    void Stop(int) override {}
    void StopClip(std::string_view) override {}
    void SetGroupVolumeDb(std::string_view, float) override {}
    float GroupVolumeDb(std::string_view) const override { return 0; }
    void SetPaused(bool) override {}

private:
    int _nextVoice = 0;
};

// Headless audio: records every request in order for tests to read.
class RecordingAudio final : public AudioOutput {
public:
    enum class Kind { Play, Stop, StopClip };
    struct Record {
        Kind kind;
        AudioRequest request; // for Stop and StopClip only the clip is set (if known)
        int voice = 0;
    };

    int Play(const AudioRequest& request) override;
    void Stop(int voice) override;
    void StopClip(std::string_view clip) override;
    void SetGroupVolumeDb(std::string_view group, float db) override;
    float GroupVolumeDb(std::string_view group) const override;
    void SetPaused(bool paused) override;

    const std::vector<Record>& Records() const { return _records; }
    // Every play request, in order.
    std::vector<AudioRequest> Played() const;
    int CountOf(std::string_view clip) const;
    // A looping voice of the clip was started and not stopped yet.
    bool IsLooping(std::string_view clip) const;
    bool IsPaused() const { return _paused; }
    // Forgets the records; voices still playing stay playing.
    void Clear();

private:
    struct Voice {
        std::string clip;
        bool loop;
    };
    std::vector<Record> _records;
    std::unordered_map<int, Voice> _voices;
    std::vector<std::pair<std::string, float>> _groups;
    int _nextVoice = 0;
    bool _paused = false;
};

} // namespace eng
