#pragma once
#include <string_view>

// The game's audio mixer as the settings see it: two exposed volume parameters in decibels, each
// the volume of one mixer group of the audio back-end (music clips play in group 1, effects in 0).
class AudioMixer {
public:
    static constexpr std::string_view MUSIC_VOLUME = "MyExposedParam";
    static constexpr std::string_view SOUND_VOLUME = "MyExposedParam 1";
    static constexpr float MUSIC_ON_DB = -12;
    static constexpr float SOUND_ON_DB = 0;
    static constexpr float OFF_DB = -80;

    // False (and a log line) for a parameter the mixer does not expose.
    bool SetFloat(std::string_view name, float db);
    bool GetFloat(std::string_view name, float& db) const;

    // The one mixer of the game's audio.
    static AudioMixer& Main();
};
