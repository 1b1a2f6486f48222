#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}
class AudioMixer;

// The settings panel: music, sound effects and low graphics switches kept in the store, applied
// through the mixer's two exposed volumes and the graphics quality level.
class SettingsMenu : public eng::Component {
public:
    std::string _musicKey = "Music";
    std::string _soundKey = "Sound";
    std::string _badGraphicsKey = "BadGraphics";
    int _lowQualityIndex = 0;
    int _highQualityIndex = 2;
    eng::Ref<eng::GameObject> _musicObject;       // the music switch's off mark
    eng::Ref<eng::GameObject> _soundObject;       // the sound switch's off mark
    eng::Ref<eng::GameObject> _badGraphicsObject; // the low-graphics switch's on mark
    eng::Ref<eng::GameObject> _flagRU;
    eng::Ref<eng::GameObject> _buttonRU;
    AudioMixer* _musicMixer = nullptr;

    bool MusicActive() const;
    bool SoundActive() const;
    bool BadGraphicsActive() const;

    void ToggleMusic();
    void ToggleSounds();
    void ToggleBadGraphics();

    void Awake() override;
    void Start() override;

private:
    void SetQuality(bool low) const;
    void SetVolume(bool music, bool on) const;
    void ShowMarks() const;
};
