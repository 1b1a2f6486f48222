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
// Without an audio device it stays silent and only keeps what was asked (voices, loops, group
// volumes, the pause). A sound played in steady play takes no heap: the channels keep their names'
// room and the few loops and groups are kept in lists that stop growing once each was seen.
class MixerAudio final : public eng::AudioOutput {
public:
    static constexpr int CHANNELS = 32;
    static constexpr std::size_t NAME_ROOM = 47; // room of each channel's clip and group names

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
    // A looping voice of the clip was started and not stopped yet.
    bool IsLooping(std::string_view clip) const;
    bool IsPaused() const { return _paused; }
    // Channels sounding the clip now (0 without a device).
    int VoicesOf(std::string_view clip) const;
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
        int priority = eng::AudioRequest::DEFAULT_PRIORITY;
        std::uint64_t started = 0;
    };
    struct Loop {
        int voice = 0; // 0 once stopped; the entry is then reused
        std::string clip;
    };
    // Clips by name and pitch, looked up by a view of the name without copying it.
    struct ClipOrder {
        using is_transparent = void;
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            const std::string_view x = a.first, y = b.first;
            return x < y || (x == y && a.second < b.second);
        }
    };
    Mix_Chunk* ChunkFor(std::string_view clip, float pitch);
    bool Playing(int channel) const;

    bool _open = false;
    bool _paused = false;
    int _nextVoice = 0;
    std::vector<std::pair<std::string, float>> _groups;
    std::vector<Loop> _loops;
    std::map<std::pair<std::string, int>, std::unique_ptr<Clip>, ClipOrder> _clips;
    std::vector<Channel> _channels;
    std::uint64_t _started = 0;
};

} // namespace frontend
