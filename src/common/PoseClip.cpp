/*
 * Stores keyed limb motion per animator state and samples it into a Pose. Key fills a limb's list
 * in rising time order, which Sample relies on to find the two keys around a moment. PoseClipSet
 * looks clips up by the state's name hash.
 */
#include "common/PoseClip.h"

#include <cmath>
#include <stdexcept>

#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"

PoseClip::PoseClip(std::string_view stateName, bool loop)
    : _name(stateName), _hash(eng::Animator::StringToHash(stateName)), _loop(loop) {}

PoseClip& PoseClip::Key(Limb limb, float time, glm::vec3 eulerDegrees, float height) {
    std::vector<PoseKey>& keys = _keys[static_cast<std::size_t>(limb)];
    // Equal times are refused too, so neighbouring keys always have a span above zero.
    if (time < 0 || time > 1 || (!keys.empty() && time <= keys.back().time))
        throw std::logic_error("pose clip " + _name + ": keys out of order");
    keys.push_back({time, eulerDegrees, height});
    return *this;
}

void PoseClip::Sample(float normalizedTime, Pose& out) const {
    // A looping clip at 2.25 samples 0.25; one that does not loop stays at 1.
    const float t = _loop ? normalizedTime - std::floor(normalizedTime) : glm::clamp(normalizedTime, 0.0f, 1.0f);
    out.torsoHeight = 0;
    for (int i = 0; i < LIMB_COUNT; ++i) {
        const std::vector<PoseKey>& keys = _keys[static_cast<std::size_t>(i)];
        if (keys.empty()) {
            out.rotations[static_cast<std::size_t>(i)] = glm::quat(1, 0, 0, 0);
            continue;
        }
        // The pair of keys around t; past the last key a loop heads for the first one again.
        const PoseKey* a = &keys.back();
        const PoseKey* b = &keys.back();
        float span = 0;
        float into = 0;
        if (t < keys.front().time) {
            b = &keys.front();
            if (_loop && keys.size() > 1) {
                // Before the first key a loop is still coming from the last one. With keys at 0.2
                // and 0.8 and t = 0.1, span is 0.4 and into is 0.3, so u is 0.75.
                span = 1 - a->time + b->time;
                into = t + 1 - a->time;
            } else {
                a = b;
            }
        } else {
            // When no later key exists, a and b both stay on the last key, which the test below
            // uses to tell the cases apart.
            for (std::size_t k = 0; k + 1 < keys.size(); ++k)
                if (t < keys[k + 1].time) {
                    a = &keys[k];
                    b = &keys[k + 1];
                    break;
                }
            if (a != b) {
                span = b->time - a->time;
                into = t - a->time;
            } else if (_loop && keys.size() > 1) {
                b = &keys.front();
                span = 1 - a->time + b->time;
                into = t - a->time;
            }
        }
        // A zero span means a held key, and the guard avoids dividing by it.
        const float u = span > 0 ? into / span : 0;
        const float s = u * u * (3 - 2 * u);
        // Angles are mixed before conversion, so keys of 0 and 360 degrees make a full turn.
        out.rotations[static_cast<std::size_t>(i)] = eng::QuatFromEuler(glm::mix(a->euler, b->euler, s));
        if (static_cast<Limb>(i) == Limb::Torso) out.torsoHeight = glm::mix(a->height, b->height, s);
    }
}

PoseClip& PoseClipSet::Add(std::string_view stateName, bool loop) { return _clips.emplace_back(stateName, loop); }

// The first clip with the hash wins; null means the state has no clip.
const PoseClip* PoseClipSet::Find(std::int32_t stateHash) const {
    for (const PoseClip& clip : _clips)
        if (clip.Hash() == stateHash) return &clip;
    return nullptr;
}

