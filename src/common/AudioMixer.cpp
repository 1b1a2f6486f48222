/*
 * Maps the two volume parameters to groups of the audio output and passes decibel values through.
 * No volume is kept here: SetFloat writes to the current output and GetFloat reads from it.
 */
#include "common/AudioMixer.h"

#include <string>

#include "common/AudioController.h"
#include "platform/services/Audio.h"
#include "platform/services/Log.h"

namespace {

// An unknown name gives an empty view, which both callers test for.
std::string_view GroupOf(std::string_view parameter) {
    if (parameter == AudioMixer::MUSIC_VOLUME) return AudioController::GroupName(AudioController::MUSIC_GROUP);
    if (parameter == AudioMixer::SOUND_VOLUME) return AudioController::GroupName(AudioController::EFFECTS_GROUP);
    return {};
}

} // namespace

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

bool AudioMixer::SetFloat(std::string_view name, float db) {
    const std::string_view group = GroupOf(name);
    if (group.empty()) {
        eng::Debug::LogWarning("AudioMixer: no exposed parameter \"" + std::string(name) + "\"");
        return false;
    }
    // The result tells whether the name is known; with no output it is still true, though no
    // volume is set.
    if (eng::AudioOutput* output = eng::AudioOutput::Current()) output->SetGroupVolumeDb(group, db);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& db) const {
    const std::string_view group = GroupOf(name);
    const eng::AudioOutput* output = eng::AudioOutput::Current();
    // On false, db is left as the caller had it.
    if (group.empty() || !output) return false;
    db = output->GroupVolumeDb(group);
    return true;
}
