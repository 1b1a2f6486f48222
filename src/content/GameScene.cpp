/*
 * Builds the running scene by creating objects in the world, copying tuning values into their
 * components and linking them by pointer. BuildGameScene drives the steps: managers, cameras and
 * the HUD come first and are handed on as bundles of references, then the pursuer, road and player
 * are built against them. WireRun closes the loop by giving the early managers the HUD pieces and
 * spawner that did not exist when they were made. The links are raw pointers between scene objects
 * and into the library's templates, so the step order and the library's lifetime both matter.
 */
#include <string>

#include "bosses/BossFightManager.h"
#include "cases/DropCaseAfterGame.h"
#include "common/CameraShake.h"
#include "common/CountdownTimer.h"
#include "content/BoosterScene.h"
#include "content/BossTemplates.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "content/HeroRecords.h"
#include "content/HeroTemplates.h"
#include "content/Templates.h"
#include "content/looks/StreetScenery.h"
#include "content/ui/GameHud.h"
#include "content/ui/GiftHud.h"
#include "content/ui/HeroPictures.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Widgets.h"
#include "run/CatchSightline.h"
#include "run/ChunkSpawner.h"
#include "run/CoinsJetpackSpawner.h"
#include "run/DestroyChunk.h"
#include "run/FindChunks.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PlayerBoost.h"
#include "run/PlayerTakeCoins.h"
#include "run/PoliceZubbo.h"
#include "run/ShowChunk.h"
#include "run/TimerZubbo.h"
#include "shell/BackKey.h"

namespace content {

namespace {

// The chunk volumes run under the road; the zones sit at the same depth so nothing else meets them.
constexpr float ZONE_DEPTH = 1.0f;

// Both cameras share this setup, so a field added to CameraTuning has to be copied here to reach
// either of them.
eng::VirtualCamera& Camera(eng::World& world, std::string name, const CameraTuning& t, int priority) {
    eng::GameObject& o = world.CreateObject(std::move(name));
    auto& cam = o.AddComponent<eng::VirtualCamera>();
    cam.followOffset = t.followOffset;
    cam.lookOffset = t.lookOffset;
    cam.fieldOfView = t.fieldOfView;
    cam.priority = priority;
    return cam;
}

// The box is thin along the road (1 on x) and 12 wide across it, reaching 6 units to each side of
// z. The object is returned so that the caller can add the component that gives the zone its
// behaviour.
eng::GameObject& Zone(eng::World& world, std::string name, float x, float z) {
    eng::GameObject& o = world.CreateObject(std::move(name));
    o.GetTransform().SetPosition({x, Dimensions::CHUNK_VOLUME_Y, z});
    o.AddComponent<eng::BoxCollider>(glm::vec3(1, ZONE_DEPTH, 12), glm::vec3(0), true);
    return o;
}

} // namespace

// The fog colour lies close to the sky colour, so distant parts of the road fade towards the sky
// between 60 and 170 units.
void SetSky(eng::World& world) {
    eng::RenderSettings& render = world.Render();
    render.skyColor = {0.58f, 0.78f, 0.96f};
    render.fogColor = {0.72f, 0.84f, 0.96f};
    render.fogStart = 60;
    render.fogEnd = 170;
}

// Makes the managers with most links still empty; WireRun fills them once the HUD and spawner
// exist. The names "BossFightManager" and "FindChunks" are relied on by BuildBossFight, so
// renaming these objects would break the fight's wiring.
RunManagers AddManagers(eng::World& world, const Library& lib, float laneZ) {
    auto& manager = world.CreateObject("GameManager").AddComponent<GameManager>();
    auto& fight = world.CreateObject("BossFightManager").AddComponent<BossFightManager>();
    world.CreateObject("DropCaseAfterGame").AddComponent<DropCaseAfterGame>();
    eng::GameObject& airCoins = world.CreateObject("CoinsJetpackSpawner");
    airCoins.GetTransform().SetPosition({20, 0, laneZ});
    // The component stores the address of the library's template, not a copy, so the library has
    // to outlive the scene.
    airCoins.AddComponent<CoinsJetpackSpawner>().coinPrefab = &lib.Coin();
    world.CreateObject("FindChunks").AddComponent<FindChunks>()._hideEffect = &lib.HideEffect();
    return {manager, fight};
}

void AddRoadFrame(eng::World& world, const Tuning& t) {
    const float laneZ = t.road.middleLaneZ;
    // The pivot rests on this; the road's chunks only slide past above it.
    eng::GameObject& floor = world.CreateObject("Floor");
    // Centred at -1.5 and 1 high, the floor has its top at -1. The player's pivot box is centred
    // at -0.75 and 0.5 high, so its underside is also at -1 and the pivot rests at y 0. Changing
    // either box or height shifts the player.
    floor.GetTransform().SetPosition({0, -1.5f, laneZ});
    floor.AddComponent<eng::BoxCollider>(glm::vec3(30, 1, 12));
    Zone(world, "ShowZone", t.road.showZoneX, laneZ).AddComponent<ShowChunk>();
    Zone(world, "DestroyZone", t.road.destroyZoneX, laneZ).AddComponent<DestroyChunk>();
}

RunCameras AddCameras(eng::World& world, const CameraTuning& t) {
    auto& mainCam = Camera(world, "MainCamera", t, 10);
    // Copying the tuning keeps the main camera's field of view; just the two offsets are replaced
    // for the close shot.
    CameraTuning close = t;
    close.followOffset = {4.5f, 2.0f, 3.0f};
    close.lookOffset = {-2.5f, 1.0f, 0};
    auto& catchCam = Camera(world, "CatchCamera", close, 30);
    // The catch camera has the larger priority, 30 against 10, so it starts inactive to leave the
    // main view in charge. AddPursuer passes its object to the pursuer.
    catchCam.GetGameObject().SetActive(false);
    catchCam.GetGameObject().AddComponent<CatchSightline>().camera = &catchCam;
    auto& shake = world.CreateObject("CameraShake").AddComponent<CameraShake>();
    // The shake is tied to the main camera alone; the catch camera is not given to it.
    shake._camera = &mainCam;
    shake._amplitude = t.shakeAmplitude;
    shake._frequency = t.shakeFrequency;
    shake._timeShake = t.shakeTime;
    return {mainCam, catchCam};
}

// Needs the HUD and the catch camera to be built already. PosTra and EndPosTra are bare objects
// that carry nothing but a position on the middle lane, which the pursuer reaches through
// pointers.
PoliceZubbo& AddPursuer(eng::World& world, const Library& lib, const Tuning& t, const Hud& hud,
                        eng::VirtualCamera& catchCam) {
    const float laneZ = t.road.middleLaneZ;
    eng::GameObject& posTra = world.CreateObject("PosTra");
    posTra.GetTransform().SetPosition({t.pursuer.posTraX, 0, laneZ});
    eng::GameObject& endPosTra = world.CreateObject("EndPosTra");
    endPosTra.GetTransform().SetPosition({t.pursuer.endPosTraX, 0, laneZ});
    eng::GameObject& pursuerObject = world.Instantiate(lib.Pursuer());
    pursuerObject.SetName("PoliceZubbo");
    pursuerObject.GetTransform().SetPosition({t.pursuer.startX, 0, laneZ});
    auto& pursuer = pursuerObject.AddComponent<PoliceZubbo>();
    pursuer.respTimer = hud.reviveTimer;
    pursuer.RevivePanel = hud.revivePanel;
    pursuer.speed = t.pursuer.speed;
    pursuer.endPos = t.pursuer.endPos;
    pursuer.moveX = t.pursuer.moveX;
    pursuer.scaleTime = t.pursuer.scaleTime;
    // This is the camera's object rather than the camera component, because activation is set on
    // the object.
    pursuer.newCam = &catchCam.GetGameObject();
    pursuer.PosTra = &posTra;
    pursuer.endPosTra = &endPosTra;
    return pursuer;
}

// The chunk size here is the same tuning value that ParseChunks used to bound item positions, so
// spacing and contents agree. Boss fights get the start chunks as their clean chunks.
ChunkSpawner& AddRoad(eng::World& world, const Library& lib, const Tuning& t) {
    eng::GameObject& spawnerObject = world.CreateObject("ChunkSpawner");
    spawnerObject.GetTransform().SetPosition({0, 0, t.road.middleLaneZ});
    auto& spawner = spawnerObject.AddComponent<ChunkSpawner>();
    spawner.chunks = lib.Chunks();
    spawner.Startchunks = lib.StartChunks();
    spawner.BossFightCleanChunks = lib.StartChunks();
    spawner.initialSpawnCount = t.road.initialSpawnCount;
    spawner.chunkSize = t.road.chunkSize;
    spawner.movingSpeed = t.road.movingSpeed;
    spawner.targetSpeed = t.road.targetSpeed;
    spawner.speedIncreaseDuration = t.road.speedIncreaseDuration;
    spawner._speedRoadDistriction = t.road.speedRoadDistriction;
    // Called after the fields are set, so the street builder receives a configured spawner.
    BuildStreet(world, spawner);
    return spawner;
}

// Runs after both the HUD and the road, since it connects objects from each. The HUD's button
// pointers are followed directly, so BuildHud must have filled them.
void WireRun(const RunManagers& run, ChunkSpawner& spawner, PoliceZubbo& pursuer, const Hud& hud) {
    GameManager& manager = run.manager;
    manager._textCoin = hud.coins;
    manager._textScore = hud.score;
    manager._chunkSpawner = &spawner;
    manager.textMoneyEnd = hud.endCoins;
    manager.textScoreEnd = hud.endScore;
    manager._scoreObj = hud.scoreGroup;
    manager._moneyObj = hud.moneyGroup;
    manager._endWin = hud.endWindow;
    manager._respWin = hud.reviveWindow;
    manager._pauseWin = hud.pauseWindow;
    manager.GetGameObject().AddComponent<BackKey>().screen = BackKey::Screen::Game;
    hud.pause->onClick.Add(&manager, &GameManager::Pause);
    hud.endMenu->onClick.Add(&manager, &GameManager::Menu);
    hud.restart->onClick.Add(&manager, &GameManager::Restart);
    // The two revive choices go to the pursuer, while the pause, menu and restart buttons go to
    // the game manager.
    hud.video->onClick.Add(&pursuer, &PoliceZubbo::RespawnAd);
    hud.giveUp->onClick.Add(&pursuer, &PoliceZubbo::FinalLost);
    // The fight shares the run's own spawner and manager; its HUD pieces are connected later by
    // BuildBossFight.
    run.fight.chunkSpawner = &spawner;
    run.fight.gameManager = &manager;
}

// The root holds the middle lane's position, and the pivot under it carries the rotation, the
// physics body and the components. Needs the HUD and both cameras.
Player& AddPlayer(eng::World& world, const Library& lib, const Tuning& t, const Hud& hud,
               const RunCameras& cameras) {
    eng::GameObject& root = world.CreateObject("PlayerRoot");
    root.GetTransform().SetPosition({0, 0, t.road.middleLaneZ});
    eng::GameObject& pivot = world.CreateObject("PlayerPivot", &root.GetTransform());
    pivot.SetTag("Player");
    // Local +x of the pivot is the hero's right, towards world -z; local +z runs down the road.
    pivot.GetTransform().SetLocalEulerAngles({0, 90, 0});
    auto& player = pivot.AddComponent<Player>();
    player.Yoffset = t.player.Yoffset;
    player.DeathYOffset = t.player.DeathYOffset;
    // MountBoosters returns a reference to what it mounts on the pivot, and the player keeps its
    // address.
    player.boosts = &MountBoosters(pivot);
    pivot.AddComponent<eng::Rigidbody>().SetKinematic(false);
    // The pivot's own box stays under the road: it only holds the body up on the floor. The hero
    // body's volume is the one that meets the road's contents.
    pivot.AddComponent<eng::BoxCollider>(glm::vec3(0.5f), glm::vec3(0, -0.75f, 0), true);
    auto& movement = pivot.AddComponent<Movement>();
    movement.scaleSpeed = t.movement.scaleSpeed;
    movement.maxSpeed = t.movement.maxSpeed;
    movement.effectDestroyObst = &lib.ObstacleBreak();
    movement.EffectDestroyToilet = &lib.ToiletBreak();
    // The main camera is first in the list and is also the starting vcam, so keep the two in step.
    movement.virtualCameras = {&cameras.main, &cameras.catchClose};
    movement.vcam = &cameras.main;
    movement.pinkEffect = hud.pinkEffect;
    // Movement gets the button objects here, whereas the click listeners below are attached to the
    // button components.
    movement.abilityButton = &hud.ability->GetGameObject();
    movement.superAbilityButton = &hud.superAbility->GetGameObject();
    movement.timerText = hud.abilityTimer;
    movement.superAbilityTimeText = hud.superAbilityTimer;
    movement.coldownAbilitySlider = hud.abilityFill;
    movement.superAbilityColdownSlider = hud.superAbilityFill;
    movement.abilityImage = hud.abilityImage;
    // Icons are added in hero order, so entry i belongs to hero i: three heroes give entries 0 to
    // 2.
    for (int i = 0; i < lib.Heroes().HeroCount(); ++i)
        movement.abilityIcons.push_back(AbilityPicture(i));
    hud.ability->onClick.Add(&movement, &Movement::ClickAbility);
    hud.superAbility->onClick.Add(&movement, &Movement::ClickSuperAbility);
    // The coin magnets ride on the hero bodies (content/AbilityRig.cpp), which change lanes.
    pivot.AddComponent<PlayerTakeCoins>().effect = &lib.CoinPickup();
    return player;
}

// The parts in the order their objects are made, which is the order they update in.
void BuildGameScene(eng::World& world) {
    // The tuning is used by reference from the library, so nothing is loaded or copied for each
    // build of the scene.
    const Library& lib = Library::Get();
    const Tuning& t = lib.Data().tuning;
    world.Instantiate(lib.Managers());
    SetSky(world);
    // Made early because the later steps need these references, and BuildBossFight expects the
    // named objects to be in the world.
    const RunManagers run = AddManagers(world, lib, t.road.middleLaneZ);
    AddRoadFrame(world, t);
    const RunCameras cameras = AddCameras(world, t.camera);
    // The HUD must precede the pursuer, WireRun and the player, which all copy pointers out of it.
    Hud hud = BuildHud(world);
    BuildGiftHud(*hud.canvas);
    BuildBoosters(world, hud);
    PoliceZubbo& pursuer = AddPursuer(world, lib, t, hud, cameras.catchClose);
    ChunkSpawner& spawner = AddRoad(world, lib, t);
    WireRun(run, spawner, pursuer, hud);
    // The player's rig comes last: its lane mover spawns the hero body while waking.
    AddPlayer(world, lib, t, hud, cameras);
    // Comes after AddManagers and WireRun, so the fight manager it completes already has its
    // spawner and game manager.
    BuildBossFight(world, hud.boss);
}

// Stores the builders under their names without running them; a scene's objects are made when it
// is loaded.
void RegisterScenes(eng::World& world) {
    world.RegisterScene(MENU_SCENE, BuildMenuScene);
    world.RegisterScene(GAME_SCENE, BuildGameScene);
}

// Loads by name, so RegisterScenes has to be called first.
void Boot(eng::World& world) { world.LoadSceneNow(MENU_SCENE); }

} // namespace content
