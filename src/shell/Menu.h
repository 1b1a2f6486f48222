#pragma once
#include <array>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class RenderSettings;
}
class Inventory;

// The menu scene's main screen: opens and closes the other panels, moves the menu camera for the
// case and inventory views, and starts a run.
class Menu : public eng::Component {
public:
    static constexpr float POP_UP_SECONDS = 0.2f;
    static constexpr float SLIDE_SECONDS = 0.2f;
    static constexpr float CAMERA_SECONDS = 0.3f;
    static constexpr glm::vec3 CAMERA_HOME{1.03f, 0.458f, -0.46f};
    static constexpr glm::vec3 CAMERA_CASE{1.03f, 2.0f, -0.46f};
    static constexpr glm::vec3 CAMERA_INVENTORY{1.2f, 0.4f, -0.46f};

    eng::Ref<eng::GameObject> _camera;
    eng::Event<> openInvent;
    eng::Event<> closeInvent;
    float _startPosX = 0;
    eng::Ref<Inventory> _inventory;
    eng::Ref<eng::GameObject> _shopWindow;
    eng::Ref<eng::GameObject> _settingsBackground, _settingsWindow;
    eng::Ref<eng::GameObject> _dailyBackground, _dailyWindow;
    eng::Ref<eng::GameObject> _chipsBackground, _chipsWindow;
    eng::Ref<eng::GameObject> _boostersBackground, _boostersWindow;
    eng::Ref<eng::GameObject> _questsBackground, _questsWindow;
    eng::Ref<eng::GameObject> _easterBackground, _easterWindow;
    eng::Ref<eng::GameObject> _donateBackground, _donateWindow;
    eng::Ref<eng::GameObject> _UIBaseElements;
    eng::Ref<eng::GameObject> _caseWindow;
    bool openInventBool = false;
    eng::RenderSettings* skyboxMaterial = nullptr; // the scene's sky, taken at start

    void Play();
    void PlaySelectSkin(int index);
    void OpenShop();
    void CloseShop();
    void OpenSettings();
    void CloseSettings();
    void OpenDaily();
    void CloseDaily();
    void OpenChips();
    void CloseChips();
    void OpenBooster();
    void CloseBooster();
    void OpenQuests();
    void CloseQuests();
    void OpenEaster();
    void CloseEaster();
    void OpenDonate();
    void CloseDonate();
    void OpenCase();
    void CloseCase();
    void OpenInvent();
    void CloseInvent();

    // The phone's back button: closes the panel on top, if one is open. False when none is.
    bool CloseTopPanel();

    void Start() override;

private:
    enum PopUpPanel { SETTINGS, DAILY, CHIPS, BOOSTERS, QUESTS, EASTER, DONATE, POP_UP_COUNT };
    void PopUpOpen(PopUpPanel panel, const eng::Ref<eng::GameObject>& window, const eng::Ref<eng::GameObject>& background,
                   bool sound = true);
    void PopUpClose(PopUpPanel panel, const eng::Ref<eng::GameObject>& window, const eng::Ref<eng::GameObject>& background);
    void PlaceCamera(glm::vec3 at);
    void MoveCamera(glm::vec3 to, float seconds);
    eng::Routine PlayRoutine();

    bool _loading = false;
    // What is open, for the back button only: nothing stops a second open or close.
    std::array<bool, POP_UP_COUNT> _popUpOpen{};
    bool _shopOpen = false;
    bool _caseOpen = false;
    bool _inventoryOpen = false;
};
