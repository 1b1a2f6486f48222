#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The parts of a figure a pose moves, each a pivot object at its joint.
enum class Limb : std::uint8_t { ArmL, ArmR, LegL, LegR, Torso, Head };
inline constexpr int LIMB_COUNT = 6;

// Local rotations of every limb and the torso's lift above its rest height.
struct Pose {
    std::array<glm::quat, LIMB_COUNT> rotations;
    float torsoHeight = 0;

    Pose() { rotations.fill(glm::quat(1, 0, 0, 0)); }
    glm::quat& operator[](Limb limb) { return rotations[static_cast<std::size_t>(limb)]; }
    const glm::quat& operator[](Limb limb) const { return rotations[static_cast<std::size_t>(limb)]; }
};

// One state's motion: per limb, keys of local Euler angles (degrees, the engine's order) and, for
// the torso, a height offset, over normalized time 0..1. Values ease in and out between keys, so a
// cycle keyed at its extremes swings like a pendulum. A limb without keys stays at rest.
class PoseClip {
public:
    PoseClip(std::string_view stateName, bool loop);

    // Keys of one limb go in time order; the height is read on the torso only.
    PoseClip& Key(Limb limb, float time, glm::vec3 eulerDegrees, float height = 0);

    const std::string& Name() const { return _name; }
    // The animator's short-name hash of the state this clip plays in.
    std::int32_t Hash() const { return _hash; }
    bool Loop() const { return _loop; }
    // Whether the clip moves the limb at all; a clip of an overlay layer leaves the others alone.
    bool Keyed(Limb limb) const { return !_keys[static_cast<std::size_t>(limb)].empty(); }

    // At the animator's normalized time: a looping clip wraps (its last key eases back into the
    // first), another holds its last key once it is over.
    void Sample(float normalizedTime, Pose& out) const;

private:
    struct PoseKey {
        float time;
        glm::vec3 euler;
        float height;
    };

    std::string _name;
    std::int32_t _hash;
    bool _loop;
    std::array<std::vector<PoseKey>, LIMB_COUNT> _keys;
};

// The clips of one figure, one per animator state.
class PoseClipSet {
public:
    PoseClip& Add(std::string_view stateName, bool loop);
    const PoseClip* Find(std::int32_t stateHash) const;

private:
    std::deque<PoseClip> _clips; // keeps the references handed out while more are added
};

