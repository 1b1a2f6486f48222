#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/services/Audio.h"

// The one way the game makes a sound: each operation plays or stops one named clip with its
// fixed volume, pitch, mixer group and loop flag.
class AudioController : public eng::Component {
public:
    static inline AudioController* Instance = nullptr;
    static constexpr int EFFECTS_GROUP = 0;
    static constexpr int MUSIC_GROUP = 1;
    static constexpr int NO_GROUP = -1;
    // The titans' ability clips play outside the mixer groups at this voice priority.
    static constexpr int TITAN_PRIORITY = 128;

    void PlayBackgroundMusicMenu();
    void PlayBackgroundMusicPlay();
    void BossTheme(int type);
    void PlayPickupBooster();
    void PlayPickupCoin();
    void PlayPlayerDeath();
    void PlayPlayerMove();
    void PlayPressButton();
    void PlayPlayerGun();
    void PlayTransition();
    void VantuzHit();
    void CameraWomanAbility(bool activate);
    void TvManAbility(bool activate);
    void TvWomanAbility(bool activate);
    void PlayCameraManTitanAbility();
    void PlaySpeakermanTitanAbility();
    void PlaySpeakermanTitanSuperAbility();
    void PlayShootLaser();
    void PlayShootSpawner();
    void PlayShootContainer();
    void PlaySpawnerGetHit();
    // The boosters' own sounds, beside the pickup sound every booster plays.
    void PlayToiletRide();
    void JetpackThrust(bool activate);
    void PlayBlasterHit();
    void PlayDoubleCoins();

    // Mixer-group names of the audio back-end.
    static std::string_view GroupName(int group);

    // Sets the mixer's two volumes from the saved music and sound switches.
    static void ApplyVolumeSwitches();

    void Awake() override;
    void OnDestroy() override;

private:
    void Play(std::string_view clip, int group, float volume, float pitch, bool loop,
              int priority = eng::AudioRequest::DEFAULT_PRIORITY);
    void PlayMusic(std::string_view clip);
    void Stop(std::string_view clip);
    // An ability's or a flight's clip: started with its volume and loop flag, or stopped.
    void PlayOrStop(std::string_view clip, bool play, float volume = 1, bool loop = false);
    int _musicVoice = -1;
    eng::AudioRequest _request;
};
