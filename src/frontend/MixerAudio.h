#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Audio.h"

struct Mix_Chunk;

namespace frontend {

// The game's audio through SDL2_mixer: every clip synthesized at start-up, each voice on its own
// channel at the request's volume times its mixer group's volume (decibels), pitch by resampling.
// Without an audio device it stays silent and only records what was asked.
class MixerAudio final : public eng::AudioOutput {
public:
    static constexpr int CHANNELS = 32;
    static constexpr std::size_t MAX_RECORDS = 4096;

    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    int Play(const eng::AudioRequest& request) override;
    void Stop(int voice) override;
    void StopClip(std::string_view clip) override;
    void SetGroupVolumeDb(std::string_view group, float db) override;
    float GroupVolumeDb(std::string_view group) const override;
    void SetPaused(bool paused) override;

    bool Audible() const { return _open; }
    const eng::RecordingAudio& Record() const { return _record; }
    // The 0..128 volume a voice gets for a request volume in a group at `groupDb`.
    static int MixVolume(float volume, float groupDb);

private:
    struct Clip {
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        int voice = 0;
        std::string clip;
        std::string group;
        float volume = 1;
        bool loop = false;
        std::uint64_t started = 0;
    };
    Mix_Chunk* ChunkFor(const std::string& clip, float pitch);
    bool Playing(int channel) const;

    eng::RecordingAudio _record;
    bool _open = false;
    std::map<std::pair<std::string, int>, std::unique_ptr<Clip>> _clips;
    std::vector<Channel> _channels;
    std::uint64_t _started = 0;
};

} // namespace frontend
