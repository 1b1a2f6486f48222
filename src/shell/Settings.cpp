#include "shell/Settings.h"

#include <initializer_list>

#include "common/AudioController.h"
#include "common/SavedSetting.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

// "Music" and "Sound" are shared with the settings panel, where a missing key means on; read them
// the same way here, so the two switches never disagree on a first start.
int Settings::Read(const std::string& key) const { return SavedInt(key, key == _graphicKey ? 0 : 1); }

void Settings::Start() {
    for (const std::string* key : {&_soundKey, &_musicKey, &_graphicKey}) ReportOddSwitch(*key);
    Show(_buttonSound, Read(_soundKey) == 1);
    Show(_buttonMusic, Read(_musicKey) == 1);
    Show(_buttonGraphic, Read(_graphicKey) == 1);
}

void Settings::Toggle(const std::string& key, const eng::Ref<eng::GameObject>& object) {
    // Any value but 1 counts as off, so a stray saved number flips to a clean 1.
    const bool wasOn = Read(key) == 1;
    Show(object, !wasOn);
    eng::Prefs::SetInt(key, wasOn ? 0 : 1);
}

// The switch is heard at once: the mixer follows the saved music and sound switches.
void Settings::ToggleSound() {
    Toggle(_soundKey, _buttonSound);
    AudioController::ApplyVolumeSwitches();
    eng::Tally::Count("shell.settings.sound");
}

void Settings::ToggleMusic() {
    Toggle(_musicKey, _buttonMusic);
    AudioController::ApplyVolumeSwitches();
    eng::Tally::Count("shell.settings.music");
}

void Settings::ToggleGraphic() {
    Toggle(_graphicKey, _buttonGraphic);
    eng::Tally::Count("shell.settings.graphic");
}
