/*
 * Turns audio requests into SDL2_mixer playback and keeps its own record of voices, loops and
 * group volumes beside it. Play hands out a voice number, notes a loop, fetches the clip's chunk
 * from the cache and puts it on a channel; the channel's entry in _channels lets the stop and
 * volume calls find it again. Entries are not cleared when a sound ends, so they count only
 * together with Playing. Loop and group records change before _open is looked at, which keeps them
 * right without a device.
 */
#include "frontend/MixerAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "media/ClipSynth.h"
#include "frontend/StderrCapture.h"
#include "platform/services/Log.h"

namespace frontend {
namespace {

int PitchKey(float pitch) { return static_cast<int>(std::lround(pitch * 1000)); }

} // namespace

MixerAudio::MixerAudio() : _channels(CHANNELS) {
    for (Channel& ch : _channels) {
        ch.clip.reserve(NAME_ROOM);
        ch.group.reserve(NAME_ROOM);
    }
    // Sound drivers print their probing of missing devices straight to stderr.
    StderrCapture capture;
    // The final 0 forbids SDL to settle for another format. Mix_QuickLoad_RAW converts nothing, so
    // the device must take the clips' 16-bit samples as they are.
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(ClipSynth::SAMPLE_RATE, AUDIO_S16SYS, 1, 512, nullptr, 0) == 0;
    for (const std::string& line : capture.Finish()) eng::Debug::Log("audio driver: " + line);
    if (!opened) {
        eng::Debug::LogWarning(std::string("audio: no output device (") + SDL_GetError() + "), playing silently");
        return;
    }
    _open = true;
    Mix_AllocateChannels(CHANNELS);
    // With these cached, a later Play of a listed clip at pitch 1 needs only a map lookup.
    for (std::string_view name : ClipSynth::ClipNames()) ChunkFor(name, 1);
}

MixerAudio::~MixerAudio() {
    if (_open) {
        // Nothing may still be sounding when the chunks are freed, and they go before the mixer
        // closes. Mix_FreeChunk leaves the samples alone, since a quick-loaded chunk does not own
        // them; they go later with _clips.
        Mix_HaltChannel(-1);
        for (auto& [key, clip] : _clips) Mix_FreeChunk(clip->chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int MixerAudio::MixVolume(float volume, float groupDb) {
    const float linear = std::pow(10.0f, ClampDb(groupDb) / 20.0f);
    // A volume of 0.5 at -6 dB, if ClampDb lets that through, is 0.5 * 0.501 * 128, rounded to 32.
    return std::clamp(static_cast<int>(std::lround(volume * linear * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

Mix_Chunk* MixerAudio::ChunkFor(std::string_view clip, float pitch) {
    const std::pair<std::string_view, int> key(clip, PitchKey(pitch));
    if (auto it = _clips.find(key); it != _clips.end()) return it->second->chunk;
    // The result is cached even for an unknown name, so the warning comes once per name and pitch,
    // not with every Play.
    if (!ClipSynth::Knows(clip)) eng::Debug::LogWarning("audio: no clip named \"" + std::string(clip) + "\", playing a blip");
    // Pitched copies are rare (a few shots), so their source is synthesized again, not kept.
    const std::vector<float> source = ClipSynth::Synthesize(clip);
    auto made = std::make_unique<Clip>();
    made->pcm = ClipSynth::ToPcm16(key.second == 1000 ? source : ClipSynth::Resample(source, pitch));
    // The chunk only points into pcm, which must therefore not be resized or freed while the chunk
    // is in use. Moving the unique_ptr into the map leaves the buffer where it is.
    made->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made->pcm.data()),
                                    static_cast<Uint32>(made->pcm.size() * sizeof(std::int16_t)));
    Mix_Chunk* chunk = made->chunk;
    _clips.emplace(std::pair<std::string, int>(std::string(clip), key.second), std::move(made));
    return chunk;
}

// SDL counts a paused channel as playing, so stops and volume changes still reach it during a
// pause.
bool MixerAudio::Playing(int channel) const { return _open && Mix_Playing(channel) != 0; }

int MixerAudio::Play(const eng::AudioRequest& request) {
    // Voices start at 1 because 0 marks a stopped loop.
    const int voice = ++_nextVoice > 0 ? _nextVoice : (_nextVoice = 1);
    if (request.loop) {
        auto free = std::find_if(_loops.begin(), _loops.end(), [](const Loop& l) { return l.voice == 0; });
        if (free == _loops.end()) free = _loops.insert(_loops.end(), Loop{});
        free->voice = voice;
        free->clip.assign(request.clip);
    }
    if (!_open) return voice;
    Mix_Chunk* chunk = ChunkFor(request.clip, request.pitch);
    if (!chunk) return voice;
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end.
    int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: the least important one-shot gives way, the oldest among equals (a
        // loop never does, nor a sound that matters more than the new one).
        int oldest = -1;
        for (int c = 0; c < CHANNELS; ++c) {
            const Channel& ch = _channels[static_cast<std::size_t>(c)];
            // A lower number matters more: a request at 10 passes over a channel at 5 but may take
            // one at 10 or 20, and would choose the 20.
            if (ch.loop || ch.priority < request.priority) continue;
            if (oldest < 0) {
                oldest = c;
                continue;
            }
            const Channel& best = _channels[static_cast<std::size_t>(oldest)];
            if (ch.priority > best.priority || (ch.priority == best.priority && ch.started < best.started)) oldest = c;
        }
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            channel = Mix_PlayChannel(oldest, chunk, request.loop ? -1 : 0);
        }
    }
    if (channel < 0 || channel >= CHANNELS) return voice;
    // Field by field, so the names go into the room the channel's strings already have.
    Channel& ch = _channels[static_cast<std::size_t>(channel)];
    ch.voice = voice;
    ch.clip.assign(request.clip);
    ch.group.assign(request.group);
    ch.volume = request.volume;
    ch.loop = request.loop;
    ch.priority = request.priority;
    ch.started = ++_started;
    // A mixer channel keeps its volume from one sound to the next, so it is set for each new one.
    Mix_Volume(channel, MixVolume(request.volume, GroupVolumeDb(request.group)));
    return voice;
}

void MixerAudio::Stop(int voice) {
    for (Loop& loop : _loops)
        if (loop.voice == voice) loop.voice = 0;
    for (int c = 0; c < CHANNELS; ++c)
        if (_channels[static_cast<std::size_t>(c)].voice == voice && Playing(c)) Mix_HaltChannel(c);
}

void MixerAudio::StopClip(std::string_view clip) {
    for (Loop& loop : _loops)
        if (loop.clip == clip) loop.voice = 0;
    for (int c = 0; c < CHANNELS; ++c)
        if (_channels[static_cast<std::size_t>(c)].clip == clip && Playing(c)) Mix_HaltChannel(c);
}

void MixerAudio::SetGroupVolumeDb(std::string_view group, float db) {
    db = ClampDb(db);
    auto it = std::find_if(_groups.begin(), _groups.end(), [&](const auto& g) { return g.first == group; });
    if (it == _groups.end()) _groups.emplace_back(std::string(group), db);
    else it->second = db;
    if (!_open) return;
    for (int c = 0; c < CHANNELS; ++c) {
        const Channel& ch = _channels[static_cast<std::size_t>(c)];
        // Worked out from the stored request volume, not the channel's present one, so repeated
        // changes do not pile up.
        if (ch.group == group && Playing(c)) Mix_Volume(c, MixVolume(ch.volume, GroupVolumeDb(group)));
    }
}

float MixerAudio::GroupVolumeDb(std::string_view group) const {
    for (const auto& g : _groups)
        if (g.first == group) return g.second;
    // A group that was never set plays at 0 dB, which leaves the request's volume unchanged.
    return 0;
}

bool MixerAudio::IsLooping(std::string_view clip) const {
    return std::any_of(_loops.begin(), _loops.end(), [&](const Loop& l) { return l.voice != 0 && l.clip == clip; });
}

int MixerAudio::VoicesOf(std::string_view clip) const {
    int count = 0;
    for (int c = 0; c < CHANNELS; ++c)
        if (_channels[static_cast<std::size_t>(c)].clip == clip && Playing(c)) ++count;
    return count;
}

void MixerAudio::SetPaused(bool paused) {
    _paused = paused;
    if (!_open) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

} // namespace frontend
