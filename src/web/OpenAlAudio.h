#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/Audio.h"

namespace web {

// The game's synthesized sounds through the browser's OpenAL (Web Audio underneath): a buffer
// per clip and pitch, made when first played, and a fixed set of sources, each voice on its own
// at the request's volume times its group's. Browsers hold sound back until the page is touched;
// the page resumes it then. Without a device it stays silent and keeps only what was asked.
class OpenAlAudio final : public eng::AudioOutput {
public:
    static constexpr int SOURCES = 32;

    OpenAlAudio();
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    int Play(const eng::AudioRequest& request) override;
    void Stop(int voice) override;
    void StopClip(std::string_view clip) override;
    void SetGroupVolumeDb(std::string_view group, float db) override;
    float GroupVolumeDb(std::string_view group) const override;
    void SetPaused(bool paused) override;

private:
    struct Voice {
        ALuint source = 0;
        int id = 0;
        std::string clip, group;
        float volume = 1;
        bool loop = false;
        int priority = eng::AudioRequest::DEFAULT_PRIORITY;
        unsigned long long started = 0;
    };
    ALuint BufferFor(std::string_view clip, float pitch);
    bool Playing(const Voice& v) const;
    float Gain(float volume, std::string_view group) const;

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    bool _paused = false;
    int _nextVoice = 0;
    unsigned long long _started = 0;
    std::vector<Voice> _voices;
    std::vector<std::pair<std::string, float>> _groups;
    std::map<std::pair<std::string, int>, ALuint, std::less<>> _buffers;
};

} // namespace web
