/*
 * Drives the main menu: it starts the run and opens and closes the panels over the menu. Pop-ups
 * share PopUpOpen and PopUpClose, the shop slides in from the side, and the case and inventory
 * screens move the camera instead. Each opening sets a flag and each closing clears it at once,
 * before any animation ends; CloseTopPanel relies on these flags to find what to close. Start must
 * run before the shop is used, since it works out the off-screen position.
 */
#include "shell/Menu.h"

#include "common/AudioController.h"
#include "common/DelayTimer.h"
#include "common/PopUp.h"
#include "common/TransitionHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"
#include "platform/tweens/Tween.h"
#include "quests/QuestsUI.h"
#include "shop/Inventory.h"

namespace {

constexpr int MENU_FRAME_RATE = 60;
constexpr const char* GAME_SCENE = "Game";

void PressSound() {
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}

void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

void Menu::Start() {
    eng::World& world = eng::World::Current();
    // A hero ability may leave the sky tinted; the menu always shows it untinted.
    skyboxMaterial = &world.Render();
    skyboxMaterial->skyTint = glm::vec4(1);
    const eng::Device* device = eng::Device::Current();
    // Two screen widths to the left: a width of 1080 gives -2160. CloseShop slides the window back
    // to this same x.
    _startPosX = static_cast<float>(device ? device->ScreenWidth() : eng::Device::DEFAULT_SCREEN_WIDTH) * -2.0f;
    if (eng::GameObject* shop = _shopWindow.Get()) {
        glm::vec3 p = shop->GetTransform().LocalPosition();
        p.x = _startPosX;
        shop->GetTransform().SetLocalPosition(p);
    }
    // The time scale is global, so a slowed or stopped value left by another scene would otherwise
    // carry over into the menu.
    eng::Time::SetTimeScale(1);
    if (AudioController::Instance) AudioController::Instance->PlayBackgroundMusicMenu();
    world.SetTargetFrameRate(MENU_FRAME_RATE);
}

void Menu::Play() {
    // A second press while the overlay is up would queue a second load of the run.
    if (!_loading) {
        _loading = true;
        eng::Tally::Count("shell.play");
        StartRoutine(PlayRoutine());
    }
    // Outside the check, so a repeated press still clicks although it starts nothing.
    PressSound();
}

eng::Routine Menu::PlayRoutine() {
    // The load waits for the transition to finish; with no handler the scene is requested straight
    // away.
    if (TransitionHandler::Instance) co_await TransitionHandler::Instance->ShowTransition();
    eng::World::Current().LoadScene(GAME_SCENE);
}

void Menu::PlaySelectSkin(int index) {
    // Saved before Play so that the choice is stored by the time the run's scene loads. It is
    // written even when a load is already under way.
    eng::Prefs::SetInt("SelectSkin", index);
    Play();
}

void Menu::OpenShop() {
    if (eng::GameObject* shop = _shopWindow.Get()) {
        // Activated first so the window is visible for the whole slide from _startPosX to 0.
        shop->SetActive(true);
        eng::Tweens::LocalMoveX(shop->GetTransform(), 0, SLIDE_SECONDS);
    }
    _shopOpen = true;
    eng::Tally::Count("shell.panel.shop");
    PressSound();
}

void Menu::CloseShop() {
    if (eng::GameObject* shop = _shopWindow.Get()) {
        eng::Tweens::LocalMoveX(shop->GetTransform(), _startPosX, SLIDE_SECONDS);
        // The delay equals the slide time, so the window is switched off only once it has left the
        // screen. The lambda holds its own copy of the reference, and Show does nothing if the
        // object is gone by then.
        DelayTimer::RunWithDelay([window = _shopWindow] { Show(window, false); }, SLIDE_SECONDS);
    }
    _shopOpen = false;
    PressSound();
}

void Menu::PopUpOpen(PopUpPanel panel, const eng::Ref<eng::GameObject>& window, const eng::Ref<eng::GameObject>& background,
                     bool sound) {
    eng::GameObject* w = window.Get();
    // Shrunk to nothing before the background is shown, so the window cannot flash at full size
    // before ScaleIn grows it.
    if (w) w->GetTransform().SetLocalScale(glm::vec3(0));
    Show(background, true);
    if (w) PopUp::ScaleIn(w->GetTransform());
    _popUpOpen[panel] = true;
    // Indexed by panel, so the order of these names must follow the values of PopUpPanel; a panel
    // added there needs its counter at the same place here.
    static constexpr const char* COUNTERS[POP_UP_COUNT] = {"shell.panel.settings", "shell.panel.daily",  "shell.panel.chips",
                                                           "shell.panel.boosters", "shell.panel.quests", "shell.panel.easter",
                                                           "shell.panel.donate"};
    eng::Tally::Count(COUNTERS[panel]);
    if (sound) PressSound();
}

void Menu::PopUpClose(PopUpPanel panel, const eng::Ref<eng::GameObject>& window, const eng::Ref<eng::GameObject>& background) {
    if (eng::GameObject* w = window.Get()) eng::Tweens::Scale(w->GetTransform(), 0.0f, POP_UP_SECONDS);
    // The background outlasts the shrinking window by design of the equal delay: hiding it now
    // would cut the animation short.
    DelayTimer::RunWithDelay([background] { Show(background, false); }, POP_UP_SECONDS);
    _popUpOpen[panel] = false;
    PressSound();
}

void Menu::OpenSettings() { PopUpOpen(SETTINGS, _settingsWindow, _settingsBackground); }
void Menu::CloseSettings() { PopUpClose(SETTINGS, _settingsWindow, _settingsBackground); }
void Menu::OpenDaily() { PopUpOpen(DAILY, _dailyWindow, _dailyBackground); }
void Menu::CloseDaily() { PopUpClose(DAILY, _dailyWindow, _dailyBackground); }
void Menu::OpenChips() { PopUpOpen(CHIPS, _chipsWindow, _chipsBackground); }
void Menu::CloseChips() { PopUpClose(CHIPS, _chipsWindow, _chipsBackground); }
void Menu::OpenBooster() { PopUpOpen(BOOSTERS, _boostersWindow, _boostersBackground); }
void Menu::CloseBooster() { PopUpClose(BOOSTERS, _boostersWindow, _boostersBackground); }
void Menu::OpenEaster() { PopUpOpen(EASTER, _easterWindow, _easterBackground); }
void Menu::CloseEaster() { PopUpClose(EASTER, _easterWindow, _easterBackground); }
void Menu::OpenDonate() { PopUpOpen(DONATE, _donateWindow, _donateBackground); }
void Menu::CloseDonate() { PopUpClose(DONATE, _donateWindow, _donateBackground); }

// The quest titles follow the language of the moment the panel opens; the press sound still comes last.
void Menu::OpenQuests() {
    PopUpOpen(QUESTS, _questsWindow, _questsBackground, false);
    if (QuestsUI::Instance) QuestsUI::Instance->UpdateNames();
    PressSound();
}

void Menu::CloseQuests() { PopUpClose(QUESTS, _questsWindow, _questsBackground); }

void Menu::OpenCase() {
    Show(_UIBaseElements, false);
    Show(_caseWindow, true);
    // The camera jumps here, with no glide, because the whole view changes at once.
    PlaceCamera(CAMERA_CASE);
    _caseOpen = true;
    eng::Tally::Count("shell.panel.cases");
    PressSound();
}

// Called by the case store as well as by a button, so it makes no sound of its own.
void Menu::CloseCase() {
    Show(_UIBaseElements, true);
    Show(_caseWindow, false);
    PlaceCamera(CAMERA_HOME);
    _caseOpen = false;
}

// A glide still under way (the inventory's) would carry the camera off the place it is put at.
void Menu::PlaceCamera(glm::vec3 at) {
    if (eng::GameObject* camera = _camera.Get()) {
        eng::Tweens::Kill(*camera);
        camera->GetTransform().SetPosition(at);
    }
}

void Menu::MoveCamera(glm::vec3 to, float seconds) {
    // Unlike PlaceCamera this glides, and the tween keeps running after the call returns.
    if (eng::GameObject* camera = _camera.Get()) eng::Tweens::Move(camera->GetTransform(), to, seconds);
}

void Menu::OpenInvent() {
    openInventBool = true;
    openInvent.Invoke();
    // The inventory is refreshed after the openInvent listeners have run and before the camera
    // starts toward it.
    if (Inventory* inventory = _inventory.Get()) inventory->UpdateInventory();
    MoveCamera(CAMERA_INVENTORY, CAMERA_SECONDS);
    _inventoryOpen = true;
    eng::Tally::Count("shell.panel.inventory");
    PressSound();
}

void Menu::CloseInvent() {
    if (Inventory* inventory = _inventory.Get()) inventory->OnCloseInventory();
    MoveCamera(CAMERA_HOME, CAMERA_SECONDS);
    closeInvent.Invoke();
    _inventoryOpen = false;
    PressSound();
}

// Closes one panel per call and returns whether there was one, which tells BackKey if the press is
// used up. Pop-ups come first, in enum order and not in the order they were opened, then the shop,
// the cases and the inventory.
bool Menu::CloseTopPanel() {
    for (int i = 0; i < POP_UP_COUNT; ++i) {
        if (!_popUpOpen[static_cast<std::size_t>(i)]) continue;
        switch (static_cast<PopUpPanel>(i)) {
        case SETTINGS: CloseSettings(); break;
        case DAILY: CloseDaily(); break;
        case CHIPS: CloseChips(); break;
        case BOOSTERS: CloseBooster(); break;
        case QUESTS: CloseQuests(); break;
        case EASTER: CloseEaster(); break;
        case DONATE: CloseDonate(); break;
        case POP_UP_COUNT: break;
        }
        return true;
    }
    if (_shopOpen) {
        CloseShop();
        return true;
    }
    if (_caseOpen) {
        CloseCase();
        // CloseCase is silent, so the click is added here; the other close methods play their own.
        PressSound();
        return true;
    }
    if (_inventoryOpen) {
        CloseInvent();
        return true;
    }
    return false;
}
