/*
 * Plays synthesized clips on a fixed pool of OpenAL sources. Play picks a source, fetches or
 * builds the buffer for the clip and pitch, sets the gain and starts it; the other calls find
 * voices by id, clip or group. Group volumes are kept apart from the voices, so one set early also
 * applies to sounds started later. If setup fails, the voice list stays empty, so the loops over
 * it do nothing and Play just hands out ids.
 */
#include "web/OpenAlAudio.h"

#include <algorithm>
#include <cmath>

#include "media/ClipSynth.h"
#include "platform/services/Log.h"

namespace web {

OpenAlAudio::OpenAlAudio() {
    _device = alcOpenDevice(nullptr);
    _context = _device ? alcCreateContext(_device, nullptr) : nullptr;
    if (!_context || !alcMakeContextCurrent(_context)) {
        eng::Debug::LogWarning("audio: no sound in this browser, playing silently");
        return;
    }
    // Sources can be generated only once a context is current, so this follows the check above.
    _voices.resize(SOURCES);
    for (Voice& v : _voices) alGenSources(1, &v.source);
}

OpenAlAudio::~OpenAlAudio() {
    if (!_context) return;
    // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
    // source. The context is then released before it is destroyed, and the device closes last.
    for (Voice& v : _voices) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    for (auto& [key, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

ALuint OpenAlAudio::BufferFor(std::string_view clip, float pitch) {
    // Pitches are matched to the thousandth: 1.0004 gives key 1000, shares the buffer of pitch 1
    // and skips the resampling.
    const int pitchKey = static_cast<int>(std::lround(pitch * 1000));
    for (const auto& [key, buffer] : _buffers)
        if (key.first == clip && key.second == pitchKey) return buffer;
    // An unknown clip is cached like the others, so this warning comes once per name and pitch,
    // not on each play.
    if (!frontend::ClipSynth::Knows(clip)) eng::Debug::LogWarning("audio: no clip named \"" + std::string(clip) + "\", playing a blip");
    const std::vector<float> source = frontend::ClipSynth::Synthesize(clip);
    const std::vector<std::int16_t> pcm =
        frontend::ClipSynth::ToPcm16(pitchKey == 1000 ? source : frontend::ClipSynth::Resample(source, pitch));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes, not samples. OpenAL copies the data, so pcm may go at the end of this
    // call.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 frontend::ClipSynth::SAMPLE_RATE);
    _buffers.emplace(std::pair<std::string, int>(std::string(clip), pitchKey), buffer);
    return buffer;
}

bool OpenAlAudio::Playing(const Voice& v) const {
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    // A paused voice counts as playing; otherwise a sound started during a pause would take its
    // source.
    return state == AL_PLAYING || state == AL_PAUSED;
}

float OpenAlAudio::Gain(float volume, std::string_view group) const {
    // Turns decibels into a factor: -20 dB gives 0.1, so a volume of 0.5 plays at 0.05. OpenAL
    // rejects a negative gain, hence the floor at 0.
    return std::max(0.0f, volume * std::pow(10.0f, ClampDb(GroupVolumeDb(group)) / 20.0f));
}

int OpenAlAudio::Play(const eng::AudioRequest& request) {
    // Ids start at 1, so the 0 of an unused voice matches none handed out. The caller gets an id
    // even when nothing sounds.
    const int id = ++_nextVoice > 0 ? _nextVoice : (_nextVoice = 1);
    if (!_context) return id;
    auto free = std::find_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return !Playing(v); });
    if (free == _voices.end()) {
        // Every source busy: the least important one-shot gives way, the oldest among equals.
        for (auto it = _voices.begin(); it != _voices.end(); ++it) {
            // A larger number means less important. For a request of 128, a one-shot at 100 is
            // kept, and one at 200 gives way before one at 128. Loops are never taken.
            if (it->loop || it->priority < request.priority) continue;
            if (free == _voices.end() || it->priority > free->priority ||
                (it->priority == free->priority && it->started < free->started))
                free = it;
        }
        // Just loops and more important sounds are left, so the new sound is dropped.
        if (free == _voices.end()) return id;
        // OpenAL does not allow changing the buffer of a source that is playing or paused.
        alSourceStop(free->source);
    }
    Voice& v = *free;
    v.id = id;
    v.clip.assign(request.clip);
    v.group.assign(request.group);
    v.volume = request.volume;
    v.loop = request.loop;
    v.priority = request.priority;
    v.started = ++_started;
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(BufferFor(request.clip, request.pitch)));
    alSourcei(v.source, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
    alSourcef(v.source, AL_GAIN, Gain(request.volume, request.group));
    alSourcePlay(v.source);
    // Started first and then paused, because SetPaused resumes just those sources that are in the
    // paused state.
    if (_paused) alSourcePause(v.source);
    return id;
}

// A reused source carries its new id, so an old id cannot stop the sound that replaced it.
void OpenAlAudio::Stop(int voice) {
    for (Voice& v : _voices)
        if (v.id == voice) alSourceStop(v.source);
}

void OpenAlAudio::StopClip(std::string_view clip) {
    for (Voice& v : _voices)
        if (v.clip == clip) alSourceStop(v.source);
}

void OpenAlAudio::SetGroupVolumeDb(std::string_view group, float db) {
    // The clamped value is what gets stored, so GroupVolumeDb reports the level in use. Voices
    // already sounding in the group change at once.
    db = ClampDb(db);
    auto it = std::find_if(_groups.begin(), _groups.end(), [&](const auto& g) { return g.first == group; });
    if (it == _groups.end()) _groups.emplace_back(std::string(group), db);
    else it->second = db;
    for (Voice& v : _voices)
        if (v.group == group) alSourcef(v.source, AL_GAIN, Gain(v.volume, v.group));
}

float OpenAlAudio::GroupVolumeDb(std::string_view group) const {
    for (const auto& g : _groups)
        if (g.first == group) return g.second;
    // A group that was never set plays at 0 dB, which leaves the request's volume unchanged.
    return 0;
}

void OpenAlAudio::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    for (Voice& v : _voices) {
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        // Each source's own state decides, so a sound that had already finished is not started
        // again on resume.
        if (paused && state == AL_PLAYING) alSourcePause(v.source);
        if (!paused && state == AL_PAUSED) alSourcePlay(v.source);
    }
}

} // namespace web
