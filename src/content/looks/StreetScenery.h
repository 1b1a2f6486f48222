#pragma once
#include <glm/glm.hpp>

class ChunkSpawner;
namespace eng {
class GameObject;
class World;
} // namespace eng

namespace content {

// The look of the road surface, shared by a chunk's own road and the plain street under the
// chunks: a stretch of road without its chunk shows the same asphalt and lane lines.
struct RoadLook {
    static constexpr glm::vec3 ASPHALT{0.22f, 0.23f, 0.26f};
    static constexpr glm::vec3 LINE{0.92f, 0.92f, 0.85f};
    static constexpr float SHOULDER = 0.5f; // asphalt beyond the outer lanes, up to the kerb
    static constexpr float SURFACE_DEPTH = 0.1f;
    static constexpr float LINE_WIDTH = 0.08f;
    static constexpr float LINE_HEIGHT = 0.02f;

    static float HalfWidth(float laneWidth) { return laneWidth * 1.5f + SHOULDER; }
};

// Where the street's things stand across the road, measured from the middle lane. Nothing taller
// than the kerb stands nearer than TALL_CLEARANCE, so a boss in an outer lane, however the road
// sways, is never hidden behind the street.
struct StreetLayout {
    static constexpr float PAVEMENT_END = 7.6f; // the pavement runs from the kerb to here
    static constexpr float KERB_HEIGHT = 0.15f;
    static constexpr float POST_LINE = 6.8f;    // lamp posts and trees
    static constexpr float HOUSE_LINE = 8.0f;   // the houses' fronts
    static constexpr float TALL_CLEARANCE = 5.6f;
};

// The street's colours.
struct StreetLook {
    static constexpr glm::vec3 PAVEMENT{0.62f, 0.6f, 0.57f};
    static constexpr glm::vec3 KERB{0.74f, 0.73f, 0.7f};
    static constexpr glm::vec3 JOINT{0.46f, 0.45f, 0.43f};
    static constexpr glm::vec3 GROUND{0.44f, 0.52f, 0.36f};
    static constexpr glm::vec3 WINDOWS{0.33f, 0.42f, 0.55f};
    static constexpr glm::vec3 SHOP{0.2f, 0.24f, 0.3f};
    static constexpr glm::vec3 POST{0.3f, 0.31f, 0.33f};
    static constexpr glm::vec3 LAMP{1.0f, 0.92f, 0.65f};
    static constexpr glm::vec3 TRUNK{0.42f, 0.3f, 0.2f};
    static constexpr glm::vec3 CROWN{0.3f, 0.55f, 0.28f};
    static constexpr glm::vec3 FACADES[] = {{0.78f, 0.55f, 0.42f}, {0.55f, 0.62f, 0.72f}, {0.85f, 0.78f, 0.6f},
                                            {0.66f, 0.45f, 0.42f}, {0.72f, 0.74f, 0.7f},  {0.5f, 0.58f, 0.5f}};
    static constexpr glm::vec3 AWNINGS[] = {{0.8f, 0.25f, 0.2f}, {0.2f, 0.5f, 0.75f}, {0.9f, 0.7f, 0.2f}, {0.3f, 0.6f, 0.35f}};
};

// The road surface of a stretch of `length` along x, centred on the parent: asphalt and the two
// lines between the lanes.
void AddRoadSurface(eng::GameObject& parent, float length, float laneWidth);

// The street around the road: the plain road, pavements and ground that lie still under the
// chunks, and the row of houses, trees and lamp posts ("StreetScenery", a `SceneryStrip`) that
// moves with the road. Built after the spawner, whose speed the row follows.
void BuildStreet(eng::World& world, ChunkSpawner& spawner);

} // namespace content
