#pragma once

namespace eng {
class VirtualCamera;
class World;
}
class BossFightManager;
class ChunkSpawner;
class GameManager;
class Player;
class PoliceZubbo;

namespace content {

class Library;
struct CameraTuning;
struct Hud;
struct Tuning;

// The game scene's parts, which BuildGameScene (content/Content.h) makes in this order. A test
// that needs a smaller run builds it from these and leaves out the rest.

struct RunManagers {
    GameManager& manager;
    BossFightManager& fight;
};
struct RunCameras {
    eng::VirtualCamera& main;
    eng::VirtualCamera& catchClose;
};

void SetSky(eng::World& world);
// The run's managers, the air coins' spawner and the road clearer.
RunManagers AddManagers(eng::World& world, const Library& lib, float laneZ);
// The floor the pivot rests on and the zones that show and remove the chunks.
void AddRoadFrame(eng::World& world, const Tuning& t);
// The follow camera with its shake, and the catch close-up.
RunCameras AddCameras(eng::World& world, const CameraTuning& t);
// The pursuer with its surge and catch points.
PoliceZubbo& AddPursuer(eng::World& world, const Library& lib, const Tuning& t, const Hud& hud, eng::VirtualCamera& catchCam);
// The chunk spawner and the street that moves with it.
ChunkSpawner& AddRoad(eng::World& world, const Library& lib, const Tuning& t);
// The run's managers meet the HUD's labels, windows and buttons.
void WireRun(const RunManagers& run, ChunkSpawner& spawner, PoliceZubbo& pursuer, const Hud& hud);
// The player's rig: the pivot with its contacts, booster mounts, lane mover and coin pickup. It
// comes last: its lane mover spawns the current hero's body while waking.
Player& AddPlayer(eng::World& world, const Library& lib, const Tuning& t, const Hud& hud, const RunCameras& cameras);

} // namespace content
