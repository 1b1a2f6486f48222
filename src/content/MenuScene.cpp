#include <vector>

#include "content/Content.h"
#include "content/HeroTemplates.h"
#include "content/ShellTemplates.h"
#include "content/Templates.h"
#include "content/looks/CaseModels.h"
#include "content/looks/Shapes.h"
#include "content/ui/BoosterPanel.h"
#include "content/ui/CasePanels.h"
#include "content/ui/DailyPanel.h"
#include "content/ui/EventPanel.h"
#include "content/ui/FirstRun.h"
#include "content/ui/HeroPanels.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/QuestsPanel.h"
#include "content/ui/SettingsPanel.h"
#include "content/ui/Ui.h"
#include "content/ui/ChipsAndPromo.h"
#include "content/ui/InventoryPanel.h"
#include "content/ui/ShopPanel.h"
#include "shop/AccessoriesManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Widgets.h"
#include "shell/CheckInternetConnection.h"
#include "shell/LocalizedName.h"
#include "shell/Menu.h"
#include "shell/MenuHeroName.h"
#include "shell/MenuHeroStage.h"
#include "shell/Notification.h"
#include "shop/Inventory.h"

namespace content {

namespace {

using eng::Primitive;

constexpr glm::vec3 HERO_SPOT{5.4f, -0.5f, -0.46f};
// Above what the camera sees from its usual height, and in the middle of the case view's.
constexpr glm::vec3 CASE_SHELF{4.0f, 2.7f, -0.46f};
constexpr glm::vec3 CASE_STAGE{2.9f, 1.85f, -0.46f};

// The room the menu camera looks into (along +x): a floor, a back wall with a window of sky, the
// hero's pedestal, and up at the case view's height a shelf with the four case slots.
ShelfModels BuildRoom(eng::World& world, eng::GameObject*& shelfGroup) {
    eng::RenderSettings& render = world.Render();
    render.skyColor = {0.3f, 0.36f, 0.58f};
    render.fogColor = {0.3f, 0.36f, 0.58f};
    render.fogStart = 30;
    render.fogEnd = 80;
    render.horizontalBendSize = 0;
    render.verticalBendSize = 0;

    eng::GameObject& room = world.CreateObject("MenuRoom");
    // The shadows fall where the hero stands, on the pedestal, not at the road's height in mid-air.
    render.shadowPlaneY = HERO_SPOT.y;
    Part(room, "Floor", Primitive::Box, Rgb(0.36f, 0.3f, 0.42f), {5, HERO_SPOT.y - 0.22f, -0.46f}, {9, 0.2f, 12});
    Part(room, "BackWall", Primitive::Box, Rgb(0.42f, 0.46f, 0.66f), {9.5f, 2, -0.46f}, {0.2f, 8, 12});
    // A window of sky: a painted frame with its cross bars and sill, a cloud beyond, curtains.
    eng::GameObject& window = Child(room, "Window", {9.38f, 1.0f, -0.46f});
    const glm::vec4 frame = Rgb(0.93f, 0.9f, 0.82f);
    Part(window, "Sky", Primitive::Box, Rgb(0.45f, 0.72f, 0.95f), {0, 0, 0}, {0.02f, 1.4f, 2.2f});
    Part(window, "Cloud", Primitive::Sphere, Rgb(0.97f, 0.98f, 1), {-0.02f, 0.3f, 0.45f}, {0.02f, 0.28f, 0.6f});
    Part(window, "CloudSmall", Primitive::Sphere, Rgb(0.97f, 0.98f, 1), {-0.02f, 0.4f, 0.75f}, {0.02f, 0.22f, 0.4f});
    for (float y : {-0.72f, 0.72f}) Part(window, "FrameBar", Primitive::Box, frame, {-0.04f, y, 0}, {0.06f, 0.08f, 2.36f});
    for (float z : {-1.14f, 1.14f}) Part(window, "FrameSide", Primitive::Box, frame, {-0.04f, 0, z}, {0.06f, 1.52f, 0.08f});
    Part(window, "CrossBar", Primitive::Box, frame, {-0.04f, 0, 0}, {0.04f, 1.4f, 0.05f});
    Part(window, "CrossBeam", Primitive::Box, frame, {-0.04f, 0, 0}, {0.04f, 0.05f, 2.2f});
    Part(window, "Sill", Primitive::Box, frame, {-0.12f, -0.8f, 0}, {0.22f, 0.06f, 2.5f});
    for (float z : {-1.4f, 1.4f})
        Part(window, "Curtain", Primitive::Box, Rgb(0.75f, 0.3f, 0.35f), {-0.1f, 0.05f, z}, {0.05f, 1.75f, 0.4f});
    Part(room, "Pedestal", Primitive::Cylinder, Rgb(0.95f, 0.75f, 0.25f), {HERO_SPOT.x, HERO_SPOT.y - 0.05f, HERO_SPOT.z}, {1.3f, 0.1f, 1.3f});
    Part(room, "PedestalRim", Primitive::Cylinder, Rgb(0.7f, 0.5f, 0.15f), {HERO_SPOT.x, HERO_SPOT.y - 0.09f, HERO_SPOT.z}, {1.5f, 0.06f, 1.5f});
    shelfGroup = &Child(room, "CaseShelf");
    Part(*shelfGroup, "Shelf", Primitive::Box, Rgb(0.5f, 0.32f, 0.18f), CASE_SHELF - glm::vec3(0, 0.05f, 0), {0.6f, 0.1f, 2.0f});
    const ShelfModels shelf = BuildCaseShelf(*shelfGroup, CASE_SHELF);
    // Coins heaped beside the pedestal, the run's reward in sight.
    for (int i = 0; i < 5; ++i)
        Part(room, "CoinHeap", Primitive::Cylinder, Rgb(1, 0.8f, 0.15f), {HERO_SPOT.x + 0.6f, HERO_SPOT.y + 0.03f + 0.06f * static_cast<float>(i), HERO_SPOT.z + 0.75f},
             {0.3f, 0.04f, 0.3f});
    // The room casts no shadows: falling at the pedestal's height they would float over the
    // floor, the wall's as a dark band across it and the cases' beside the hero.
    std::vector<eng::MeshRenderer*> looks;
    room.GetComponentsInChildren(looks);
    for (eng::MeshRenderer* look : looks) look->castShadow = false;
    return shelf;
}

eng::GameObject& BuildCamera(eng::World& world) {
    eng::GameObject& o = world.CreateObject("MenuCamera");
    o.GetTransform().SetPosition(Menu::CAMERA_HOME);
    o.GetTransform().SetEulerAngles({0, 90, 0});
    auto& camera = o.AddComponent<eng::VirtualCamera>();
    camera.fieldOfView = 60;
    camera.damping = 0; // the menu's own tweens move it
    return o;
}

} // namespace

void BuildMenuScene(eng::World& world) {
    const Library& lib = Library::Get();
    const HeroTemplates& heroes = lib.Heroes();
    world.Instantiate(lib.Managers());
    eng::Time::SetTimeScale(1);
    eng::GameObject* shelfGroup = nullptr;
    const ShelfModels shelf = BuildRoom(world, shelfGroup);
    // The opening's stage stands between the case camera and the shelf.
    CaseWindow& caseWindow = BuildCaseStage(world, CASE_STAGE);
    eng::GameObject& camera = BuildCamera(world);

    MenuLayout layout = BuildMenuLayout(world);
    layout.menu->_camera = &camera;
    // The hero's stage faces the camera: a menu model looks along its stage's +z.
    eng::GameObject& stand = world.CreateObject("HeroStage");
    stand.GetTransform().SetPosition(HERO_SPOT);
    stand.GetTransform().SetEulerAngles({0, -90, 0});
    stand.AddComponent<MenuHeroStage>().inventory = layout.menu->_inventory;
    layout.heroStand = &stand;
    auto& heroName = layout.heroName->GetGameObject().AddComponent<LocalizedName>();
    heroName._text = layout.heroName;
    layout.heroName->GetGameObject().AddComponent<MenuHeroName>()._name = &heroName;
    const HeroScreenParts heroScreen = BuildHeroScreen(*layout.baseElements, *layout.canvas, heroes.UpgradeFlash());
    BuildMenuBestScore(*layout.scoreSlot);

    // Each panel's content: its own builder, or the "coming" body until its update arrives.
    BuildSettingsPanel(layout.settings);
    const BoosterPanel boosters = BuildBoosterPanel(*layout.canvas);
    AdoptPopUp(layout.boosters, *boosters.background, *boosters.window, *boosters.close, *layout.menu, &Menu::_boostersBackground,
               &Menu::_boostersWindow, &Menu::CloseBooster);
    BuildShopPanel(layout.shop, *boosters.rowsGroup);
    Inventory& inventory = *layout.menu->_inventory.Get();
    BuildInventoryPanel(layout.inventory, inventory, stand, heroScreen, *layout.canvas, heroes.CoinPopUp());
    BuildChipsPanel(layout.chips, *layout.canvas, lib.Shell().AdWindow(), heroes.CoinPopUp());
    BuildPromoButton(*layout.baseElements, *layout.canvas, *inventory.acsmanager.Get(), heroes.CoinPopUp());
    BuildCaseView(layout.cases, *layout.menu, shelf, *shelfGroup, caseWindow, heroes.CoinPopUp());
    BuildDailyPanel(layout, heroes.CoinPopUp(), heroes.HeroPopUp());
    BuildQuestsPanel(layout);
    BuildEventPanel(layout);
    ComingSoon(layout.donate, "coming_donate");

    const ShellTemplates& shell = lib.Shell();
    world.CreateObject("NotificationCreator").AddComponent<NotificationCreator>()._notificationWindow = &shell.Notification();
    world.CreateObject("NotSavedNotice").AddComponent<NotSavedNotice>()._window = &shell.NotSaved();
    world.CreateObject("CheckInternetConnection").AddComponent<CheckInternetConnection>()._internetConnection = &shell.NoInternet();
    world.Instantiate(shell.CrossPromotion());
}

} // namespace content
