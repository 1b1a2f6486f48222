/*
 * Builds two sets of switches: the menu's settings panel and the smaller one in the pause window.
 * A switch is a button with a mark laid over it; the button calls a toggle on SettingsMenu or
 * Settings, and that component holds a pointer to the mark so it can show the saved state. The
 * language buttons and the reset confirmation instead use small handlers that show or hide objects
 * directly. Those handlers hold an eng::Ref and check it before use, while clicks share one sound
 * through Press.
 */
#include "content/ui/SettingsPanel.h"

#include <string>

#include "common/AudioController.h"
#include "common/AudioMixer.h"
#include "common/BackClose.h"
#include "common/HidesWhileShown.h"
#include "common/LanguageController.h"
#include "common/PopUp.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "shell/PlayerPreffsDecrtoedInfo.h"
#include "shell/Settings.h"
#include "shell/SettingsMenu.h"

namespace content {

namespace {

constexpr glm::vec4 ON_GREEN{0.22f, 0.72f, 0.38f, 1};
constexpr glm::vec4 OFF_GREY{0.32f, 0.33f, 0.4f, 1};
constexpr glm::vec4 RED{0.85f, 0.25f, 0.25f, 1};
// Used for both the switch button and its mark, so the mark covers the whole face of the button.
constexpr glm::vec2 SWITCH{240, 120};
const char* const MUSIC_GLYPH = "\xE2\x99\xAB";
const char* const SOUND_GLYPH = "\xE2\x99\xAA";

void Press() {
    // Without an audio controller the click stays silent, and the rest of the button's work is
    // unaffected.
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}

// T is deduced from both the target and the member pointer, so `op` must be declared in the
// target's own class; an operation inherited from a base would not compile without a cast.
template <class T> eng::Button& Bound(eng::Button& button, T& target, void (T::*op)()) {
    button.onClick.Add(&target, op);
    button.onClick.Add([] { Press(); });
    return button;
}

// A mark laid over a switch: the dark "off" cover with a cross, or the green "on" face with a tick.
eng::GameObject& Mark(eng::GameObject& button, const std::string& name, bool on, const char* glyph) {
    eng::GameObject& mark = Panel(button, name, {0, 0}, SWITCH, on ? ON_GREEN : glm::vec4(0.12f, 0.12f, 0.16f, 0.85f));
    Text(mark, name + "Glyph", glyph, {0, 0}, SWITCH, 64, on ? glm::vec4(1) : RED);
    return mark;
}

// The label spans -410 to 50 and the switch 160 to 400 across the slot, so the two stay apart. The
// button comes back with no handler: the caller adds the mark and binds the toggle.
eng::Button& SwitchRow(eng::GameObject& slot, const std::string& name, const std::string& key, const std::string& english,
                       float y, glm::vec4 colour, const char* glyph) {
    Localized(Text(slot, name + "Label", english, {-180, y}, {460, 110}, 54), key).align = eng::TextAlign::Left;
    eng::Button& button = MakeButton(slot, name + "Switch", glyph, {280, y}, SWITCH, colour);
    return button;
}

// The base panel is white and supplies the white parts of both flags. In the Russian one, blue
// covers the middle 27 units and red the bottom 26, so the uncovered top of the 80 units reads as
// the white stripe. In the English one, two red bars cross on the white.
eng::GameObject& Flag(eng::GameObject& parent, bool russian) {
    eng::GameObject& flag = Panel(parent, russian ? "FlagRU" : "FlagEN", {-130, 0}, {120, 80}, glm::vec4(1));
    flag.GetComponent<eng::Image>()->shape = eng::ImageShape::Rect;
    if (russian) {
        Panel(flag, "Blue", {0, 0}, {120, 27}, {0.0f, 0.22f, 0.65f, 1}).GetComponent<eng::Image>()->shape = eng::ImageShape::Rect;
        Panel(flag, "Red", {0, -27}, {120, 26}, {0.84f, 0.17f, 0.12f, 1}).GetComponent<eng::Image>()->shape = eng::ImageShape::Rect;
    } else {
        Panel(flag, "CrossH", {0, 0}, {120, 16}, {0.8f, 0.1f, 0.18f, 1}).GetComponent<eng::Image>()->shape = eng::ImageShape::Rect;
        Panel(flag, "CrossV", {0, 0}, {16, 80}, {0.8f, 0.1f, 0.18f, 1}).GetComponent<eng::Image>()->shape = eng::ImageShape::Rect;
    }
    return flag;
}

// The button's own caption is left empty because the language name is a separate label, moved
// right to make room for the flag. Pass `flag` to get the flag's object back; with null it is not
// reported.
eng::Button& LanguageButton(eng::GameObject& slot, bool russian, float y, eng::GameObject** flag = nullptr) {
    // Its right edge lines up with the switches above it, and its flag sits inside it.
    eng::Button& button = MakeButton(slot, russian ? "LanguageRU" : "LanguageEN", "", {200, y}, {400, 120}, {0.25f, 0.3f, 0.5f, 1});
    eng::GameObject& picture = Flag(button.GetGameObject(), russian);
    if (flag) *flag = &picture;
    // Each language's name is written in that language, as players look for it.
    Text(button.GetGameObject(), "LanguageName", russian ? "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9" : "English",
         {60, 0}, {240, 100}, 48);
    return button;
}

// Progress is deleted in two steps: the red button only opens the confirmation box, and just its
// Yes button is bound to DeleteKey. The component doing the deletion sits on the slot itself, not
// on the box.
void ResetControl(eng::GameObject& slot, glm::vec2 size) {
    auto& reset = slot.AddComponent<PlayerPreffsDecrtoedInfo>();
    eng::Button& open = Localized(MakeButton(slot, "ResetButton", "Reset progress", {0, -size.y / 2 + 70}, {520, 110}, RED), "reset_progress");
    eng::GameObject& confirm = Panel(slot, "ResetConfirm", {0, 0}, {size.x, 520}, {0.08f, 0.08f, 0.12f, 0.98f});
    // Panel turns raycastTarget off, but this box must take the presses that land between its
    // buttons instead of letting them through to the widgets it covers.
    confirm.GetComponent<eng::Image>()->raycastTarget = true;
    Localized(Text(confirm, "ResetQuestion", "Delete all progress and start over?", {0, 110}, {size.x - 80, 220}, 52), "reset_confirm");
    eng::Button& yes = Localized(MakeButton(confirm, "ResetYes", "Yes", {-170, -150}, {280, 120}, RED), "yes");
    eng::Button& no = Localized(MakeButton(confirm, "ResetNo", "No", {170, -150}, {280, 120}, OFF_GREY), "no");
    // Closing by "back" is tied to the No button, so it follows the same path as declining and
    // deletes nothing.
    confirm.AddComponent<BackClose>().button = &no;
    confirm.SetActive(false);
    const eng::Ref<eng::GameObject> box = &confirm;
    open.onClick.Add([box] {
        if (eng::GameObject* b = box.Get()) {
            // The box starts inactive, so it is activated before its scale animation is started.
            b->SetActive(true);
            PopUp::ScaleIn(b->GetTransform());
        }
        Press();
    });
    no.onClick.Add([box] {
        if (eng::GameObject* b = box.Get()) PopUp::ScaleOutAndHide(b->GetTransform(), *b);
        Press();
    });
    Bound(yes, reset, &PlayerPreffsDecrtoedInfo::DeleteKey);
}

// The pause row has no labels, so an off switch keeps its note and gets the settings panel's red
// cross in a corner; the green "on" face covers both.
eng::Button& PauseSwitch(eng::GameObject& row, const std::string& name, float x, const char* glyph) {
    eng::Button& button = MakeButton(row, name, glyph, {x, 0}, {240, 130}, OFF_GREY);
    Text(button.GetGameObject(), name + "OffCross", "\xE2\x9C\x96", {85, 30}, {60, 60}, 40, RED);
    return button;
}

} // namespace

// Fills the slot from top to bottom: three switches at heights 330, 170 and 10, the language row
// at -150 and the reset button near the bottom edge. The component is created first because the
// switches bind to it.
void BuildSettingsPanel(const MenuPanel& panel) {
    eng::GameObject& holder = *panel.content;
    // The panel is hidden until opened, but the saved switches apply from the menu's start: the
    // component lives on an object of its own that is always active.
    auto& settings = holder.GetWorld().CreateObject("SettingsMenu").AddComponent<SettingsMenu>();
    settings._musicMixer = &AudioMixer::Main();

    eng::Button& music = SwitchRow(holder, "Music", "music", "Music", 330, ON_GREEN, MUSIC_GLYPH);
    // The mark is a Panel, whose image ignores presses, so a click on the cover still reaches the
    // button beneath.
    settings._musicObject = &Mark(music.GetGameObject(), "MusicOff", false, "\xE2\x9C\x96");
    Bound(music, settings, &SettingsMenu::ToggleMusic);
    eng::Button& sound = SwitchRow(holder, "Sound", "sound", "Sound", 170, ON_GREEN, SOUND_GLYPH);
    settings._soundObject = &Mark(sound.GetGameObject(), "SoundOff", false, "\xE2\x9C\x96");
    Bound(sound, settings, &SettingsMenu::ToggleSounds);
    // The polarity is reversed here: the button is grey and its mark is the green "on" face,
    // whereas for music and sound the button is green and the mark is the "off" cover.
    eng::Button& graphics = SwitchRow(holder, "BadGraphics", "low_graphics", "Low graphics", 10, OFF_GREY, "");
    settings._badGraphicsObject = &Mark(graphics.GetGameObject(), "BadGraphicsOn", true, "\xE2\x9C\x94");
    Bound(graphics, settings, &SettingsMenu::ToggleBadGraphics);

    Localized(Text(holder, "LanguageLabel", "Language", {-180, -150}, {460, 110}, 54), "language").align = eng::TextAlign::Left;
    eng::Button& english = LanguageButton(holder, false, -150);
    eng::GameObject* flagRU = nullptr;
    eng::Button& russian = LanguageButton(holder, true, -150, &flagRU);
    // The two language buttons share one position and only one should show. English is the
    // starting face, and HidesWhileShown links the Russian button to the English one it replaces.
    russian.GetGameObject().SetActive(false);
    russian.GetGameObject().AddComponent<HidesWhileShown>().other = &english.GetGameObject();
    settings._buttonRU = &russian.GetGameObject();
    settings._flagRU = flagRU;
    const eng::Ref<eng::GameObject> ru = &russian.GetGameObject();
    // A language button shows the current language and switches to the other one, so pressing the
    // English face selects Russian and brings up the Russian button over it.
    english.onClick.Add([ru] {
        if (LanguageController::Instance) LanguageController::Instance->SetRussian();
        if (eng::GameObject* r = ru.Get()) r->SetActive(true);
        Press();
    });
    // The way back: hiding the Russian button is enough here, as the English button is not touched
    // directly by either handler.
    russian.onClick.Add([ru] {
        if (LanguageController::Instance) LanguageController::Instance->SetEnglish();
        if (eng::GameObject* r = ru.Get()) r->SetActive(false);
        Press();
    });

    ResetControl(holder, panel.contentSize);
}

void BuildPauseSettings(eng::GameObject& pauseWindow) {
    eng::GameObject& row = Panel(pauseWindow, "PauseSettings", {0, -420}, {560, 150}, glm::vec4(0));
    auto& settings = row.AddComponent<Settings>();
    eng::Button& music = PauseSwitch(row, "PauseMusic", -140, MUSIC_GLYPH);
    // Both pause marks are "on" faces, so here a visible mark means the sound is on, the opposite
    // of the music and sound marks in the menu's panel.
    settings._buttonMusic = &Mark(music.GetGameObject(), "PauseMusicOn", true, MUSIC_GLYPH);
    Bound(music, settings, &Settings::ToggleMusic);
    eng::Button& sound = PauseSwitch(row, "PauseSound", 140, SOUND_GLYPH);
    settings._buttonSound = &Mark(sound.GetGameObject(), "PauseSoundOn", true, SOUND_GLYPH);
    Bound(sound, settings, &Settings::ToggleSound);
}

} // namespace content
