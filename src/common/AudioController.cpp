/*
 * Turns game events into requests to the current audio output. The public methods fix the clip and
 * its settings and go through Play, PlayMusic or PlayOrStop: effects are started and left to run,
 * ability clips are stopped by name, and music keeps its voice number so the next piece can
 * replace it. Awake claims the persistent instance and applies the saved switches. With no current
 * output, requests are dropped.
 */
#include "common/AudioController.h"

#include "common/AudioMixer.h"
#include "common/PersistentInstance.h"
#include "common/SavedSetting.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Audio.h"
#include "platform/services/Random.h"

namespace {

// Indexed with Pick(3), so the count there must follow the length of this table.
constexpr float THREE_PITCHES[] = {1.0f, 1.05f, 0.95f};

// Gives 0 to count - 1, fit for an array index; with no random source it gives 0, the first
// variant.
int Pick(int count) {
    eng::Random* random = eng::Random::Current();
    return random ? random->Range(0, count) : 0;
}

} // namespace

// An unknown number, NO_GROUP included, gives an empty name, which AudioMixer takes to mean no
// group.
std::string_view AudioController::GroupName(int group) {
    switch (group) {
    case EFFECTS_GROUP: return "Effects";
    case MUSIC_GROUP: return "Music";
    default: return "";
    }
}

void AudioController::Awake() {
    // The switches are applied only by the object whose claim succeeds.
    if (ClaimPersistentInstance(*this)) ApplyVolumeSwitches();
}

void AudioController::OnDestroy() {
    // Only the registered object clears the pointer, so the end of another one leaves the sound
    // working.
    if (Instance == this) Instance = nullptr;
}

// The music and sound switches of the settings live in the store (absent means on); applied as
// soon as the audio starts, so a muted game stays muted from its first sound, whatever scene it
// starts in.
void AudioController::ApplyVolumeSwitches() {
    AudioMixer& mixer = AudioMixer::Main();
    // Only a saved 1 is on: a missing value reads as 1 and gives -12 dB, a saved 0 gives -80 dB.
    mixer.SetFloat(AudioMixer::MUSIC_VOLUME, SavedInt("Music", 1) == 1 ? AudioMixer::MUSIC_ON_DB : AudioMixer::OFF_DB);
    mixer.SetFloat(AudioMixer::SOUND_VOLUME, SavedInt("Sound", 1) == 1 ? AudioMixer::SOUND_ON_DB : AudioMixer::OFF_DB);
}

void AudioController::Play(std::string_view clip, int group, float volume, float pitch, bool loop, int priority) {
    eng::AudioOutput* output = eng::AudioOutput::Current();
    if (!output) return;
    // One request, reused: its names keep their room, so a sound on a frame takes no heap.
    eng::AudioRequest& request = _request;
    // The request still holds the last sound's values, music included, so every field set anywhere
    // must be set here too; one left out would carry over, such as the music's loop flag.
    request.clip.assign(clip);
    request.group.assign(GroupName(group));
    request.volume = volume;
    request.pitch = pitch;
    request.loop = loop;
    request.priority = priority;
    output->Play(request);
}

// Music has one channel: a new piece replaces the one playing.
void AudioController::PlayMusic(std::string_view clip) {
    eng::AudioOutput* output = eng::AudioOutput::Current();
    if (!output) return;
    // The voice number starts at -1, so the first piece stops nothing. Asking for the piece
    // already playing stops it and starts it anew.
    if (_musicVoice > 0) output->Stop(_musicVoice);
    eng::AudioRequest& request = _request;
    request.clip.assign(clip);
    request.group.assign(GroupName(MUSIC_GROUP));
    request.volume = 1;
    request.pitch = 1;
    request.loop = true;
    request.priority = eng::AudioRequest::DEFAULT_PRIORITY;
    _musicVoice = output->Play(request);
}

// Works by clip name, since Play does not keep the voice number of an effect.
void AudioController::Stop(std::string_view clip) {
    if (eng::AudioOutput* output = eng::AudioOutput::Current()) output->StopClip(clip);
}

void AudioController::PlayBackgroundMusicMenu() { PlayMusic("BackgroundMusic"); }

void AudioController::PlayBackgroundMusicPlay() { PlayMusic("BackgroundMusic"); }

void AudioController::BossTheme(int type) {
    switch (type) {
    case 0: PlayMusic("ShooterBoss"); break;
    case 1: PlayMusic("SpawnerBoss"); break;
    case 2: PlayMusic("LaserBoss"); break;
    // Other types leave the current music playing.
    default: break;
    }
}

// Volume and loop flag count only when starting; a stop needs just the name.
void AudioController::PlayOrStop(std::string_view clip, bool play, float volume, bool loop) {
    if (play)
        Play(clip, EFFECTS_GROUP, volume, 1, loop);
    else
        Stop(clip);
}

void AudioController::PlayPickupBooster() { Play("PickupBooster", EFFECTS_GROUP, 1, 1, false); }

void AudioController::PlayPickupCoin() { Play("PickupCoins", EFFECTS_GROUP, 1, 1, false); }

void AudioController::PlayPlayerDeath() { Play("PlayerDeath", EFFECTS_GROUP, 0.5f, 1, false); }

void AudioController::PlayPlayerMove() { Play("PlayerMove", EFFECTS_GROUP, 1, 1, false); }

void AudioController::PlayPressButton() { Play("PressButton", EFFECTS_GROUP, 1, 1, false); }

void AudioController::PlayPlayerGun() { Play("PlayerGun", EFFECTS_GROUP, 1, 1, false); }

void AudioController::PlayTransition() { Play("transition", EFFECTS_GROUP, 1, 1, false); }

void AudioController::VantuzHit() { Play("VantuzHit", EFFECTS_GROUP, 1, 1, false); }

// Started without looping, so the clip may end by itself before the stop comes.
void AudioController::CameraWomanAbility(bool activate) { PlayOrStop("CameraWomanAbility", activate); }

void AudioController::TvManAbility(bool activate) { PlayOrStop("TvManAbility", activate); }

void AudioController::TvWomanAbility(bool activate) { PlayOrStop("TvWomanAbility", activate); }

// With NO_GROUP the request carries an empty group name, neither "Effects" nor "Music".
void AudioController::PlayCameraManTitanAbility() { Play("CameraManTitanAbility", NO_GROUP, 1, 1, false, TITAN_PRIORITY); }

void AudioController::PlaySpeakermanTitanAbility() { Play("SpeakerManTitanAbility", NO_GROUP, 1, 1, false, TITAN_PRIORITY); }

void AudioController::PlaySpeakermanTitanSuperAbility() { Play("SpeakerManTitanSuperAbility", NO_GROUP, 1, 1, false, TITAN_PRIORITY); }

// Half of the shots are pitched up by 5 percent; with no random source they all are.
void AudioController::PlayShootLaser() { Play("LaserShot1", EFFECTS_GROUP, 1, Pick(2) == 0 ? 1.05f : 1.0f, false); }

void AudioController::PlayShootSpawner() {
    // Three variants from two clips: the third is the first clip again at pitch 1.1.
    switch (Pick(3)) {
    case 0: Play("ZubboShot1", EFFECTS_GROUP, 0.3f, 1, false); break;
    case 1: Play("ZubboShot2", EFFECTS_GROUP, 0.3f, 1, false); break;
    default: Play("ZubboShot1", EFFECTS_GROUP, 0.3f, 1.1f, false); break;
    }
}

void AudioController::PlayShootContainer() {
    // The pitch is 1, 1.05 or 0.95, drawn anew for each shot.
    Play("ZubboTerShoti", EFFECTS_GROUP, 0.4f, THREE_PITCHES[Pick(3)], false);
}

void AudioController::PlaySpawnerGetHit() { Play("SpawnerGetHit", EFFECTS_GROUP, 1, THREE_PITCHES[Pick(3)], false); }

void AudioController::PlayToiletRide() { Play("ToiletRide", EFFECTS_GROUP, 0.8f, 1, false); }

// The thrust loops for the whole flight.
void AudioController::JetpackThrust(bool activate) { PlayOrStop("JetpackThrust", activate, 0.45f, true); }

void AudioController::PlayBlasterHit() { Play("BlasterHit", EFFECTS_GROUP, 0.8f, THREE_PITCHES[Pick(3)], false); }

void AudioController::PlayDoubleCoins() { Play("DoubleCoins", EFFECTS_GROUP, 0.8f, 1, false); }
