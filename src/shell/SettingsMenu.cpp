/*
 * Keeps three switches in the store and applies them to the mixer and the device. Awake draws the
 * marks and sets the quality, Start sets the volumes, and each toggle then writes its key, applies
 * the new state and redraws its own mark. The store is the only place the state lives, so the
 * getters read it afresh each time.
 */
#include "shell/SettingsMenu.h"

#include <initializer_list>

#include "common/AudioMixer.h"
#include "common/LanguageController.h"
#include "common/SavedSetting.h"
#include "platform/core/GameObject.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

// Music and sound fall back to on, low graphics to off. Any number other than 1 reads as off, so
// the next toggle stores 1.
bool SettingsMenu::MusicActive() const { return SavedInt(_musicKey, 1) == 1; }
bool SettingsMenu::SoundActive() const { return SavedInt(_soundKey, 1) == 1; }
bool SettingsMenu::BadGraphicsActive() const { return SavedInt(_badGraphicsKey, 0) == 1; }

void SettingsMenu::ShowMarks() const {
    // The first two objects mark a switch that is off, hence the negation; the third marks one
    // that is on.
    Show(_musicObject, !MusicActive());
    Show(_soundObject, !SoundActive());
    Show(_badGraphicsObject, BadGraphicsActive());
}

void SettingsMenu::SetQuality(bool low) const {
    if (eng::Device* device = eng::Device::Current()) device->SetQualityLevel(low ? _lowQualityIndex : _highQualityIndex);
}

void SettingsMenu::SetVolume(bool music, bool on) const {
    // Without a mixer the toggles still save their value and move their mark.
    if (!_musicMixer) return;
    if (music)
        _musicMixer->SetFloat(AudioMixer::MUSIC_VOLUME, on ? AudioMixer::MUSIC_ON_DB : AudioMixer::OFF_DB);
    else
        _musicMixer->SetFloat(AudioMixer::SOUND_VOLUME, on ? AudioMixer::SOUND_ON_DB : AudioMixer::OFF_DB);
}

void SettingsMenu::Awake() {
    for (const std::string* key : {&_musicKey, &_soundKey, &_badGraphicsKey}) ReportOddSwitch(*key);
    ShowMarks();
    SetQuality(BadGraphicsActive());
}

void SettingsMenu::Start() {
    SetVolume(true, MusicActive());
    SetVolume(false, SoundActive());
    if (LanguageController::IsRussian()) {
        // These are only ever shown here, so for other languages they keep the state the scene
        // gave them.
        Show(_flagRU, true);
        Show(_buttonRU, true);
    }
}

void SettingsMenu::ToggleMusic() {
    const bool on = !MusicActive();
    eng::Prefs::SetInt(_musicKey, on ? 1 : 0);
    SetVolume(true, on);
    Show(_musicObject, !on);
    eng::Tally::Count("shell.settings.music");
}

void SettingsMenu::ToggleSounds() {
    const bool on = !SoundActive();
    eng::Prefs::SetInt(_soundKey, on ? 1 : 0);
    SetVolume(false, on);
    Show(_soundObject, !on);
    eng::Tally::Count("shell.settings.sound");
}

void SettingsMenu::ToggleBadGraphics() {
    const bool low = !BadGraphicsActive();
    eng::Prefs::SetInt(_badGraphicsKey, low ? 1 : 0);
    SetQuality(low);
    Show(_badGraphicsObject, low);
    eng::Tally::Count("shell.settings.graphics");
}
