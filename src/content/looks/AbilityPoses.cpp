#include "content/looks/AbilityPoses.h"

#include "content/looks/AbilityMoves.h"
#include "common/PoseClip.h"

namespace content {

namespace {

// Angles as keyed for the left limb; the right one mirrors them (pitch shared, yaw and roll
// turned), as in the run's own clips.
glm::vec3 Mirrored(glm::vec3 left) { return {left.x, -left.y, -left.z}; }

void Arms(PoseClip& clip, float time, glm::vec3 left, glm::vec3 right) {
    clip.Key(Limb::ArmL, time, left);
    clip.Key(Limb::ArmR, time, Mirrored(right));
}
void Arms(PoseClip& clip, float time, glm::vec3 both) { Arms(clip, time, both, both); }

PoseClip& Add(PoseClipSet& set, std::string_view state) {
    for (const AbilityMove& move : ABILITY_MOVES)
        if (move.state == state) return set.Add(state, move.flag);
    return set.Add(state, false);
}

} // namespace

void AddAbilityPoses(PoseClipSet& set) {
    // Both arms thrust ahead as the wave leaves, leaning back against the blast.
    PoseClip& blast = Add(set, "SpeakerBlast");
    Arms(blast, 0, {-20, 0, -10});
    Arms(blast, 0.25f, {-95, 0, -8});
    Arms(blast, 0.8f, {-90, 0, -8});
    Arms(blast, 1, {-20, 0, -10});
    blast.Key(Limb::Torso, 0, {0, 0, 0}).Key(Limb::Torso, 0.25f, {-12, 0, 0}).Key(Limb::Torso, 1, {0, 0, 0});

    // Arms spread like wings for the take-off.
    PoseClip& fly = Add(set, "SpeakerFly");
    Arms(fly, 0, {-10, 0, -20});
    Arms(fly, 0.3f, {-20, 0, -85});
    Arms(fly, 0.85f, {-25, 0, -80});
    Arms(fly, 1, {-10, 0, -20});
    fly.Key(Limb::Torso, 0, {0, 0, 0}).Key(Limb::Torso, 0.3f, {22, 0, 0}).Key(Limb::Torso, 1, {10, 0, 0});

    // Head forward and arms back: the screen does the work.
    PoseClip& beam = Add(set, "TvBeam");
    Arms(beam, 0, {10, 0, -8});
    Arms(beam, 0.3f, {45, 0, -20});
    Arms(beam, 0.8f, {40, 0, -18});
    Arms(beam, 1, {10, 0, -8});
    beam.Key(Limb::Head, 0, {0, 0, 0}).Key(Limb::Head, 0.3f, {18, 0, 0}).Key(Limb::Head, 0.8f, {15, 0, 0}).Key(Limb::Head, 1, {0, 0, 0});

    // Both arms up to call the televisions down.
    PoseClip& summon = Add(set, "TvSummon");
    Arms(summon, 0, {-10, 0, -10});
    Arms(summon, 0.35f, {-165, 0, -25});
    Arms(summon, 0.75f, {-160, 0, -30});
    Arms(summon, 1, {-10, 0, -10});

    // The plunger swung up over the head and brought down on the road.
    PoseClip& strike = Add(set, "PlungerStrike");
    Arms(strike, 0, {0, 0, -8}, {-20, 0, -8});
    Arms(strike, 0.35f, {-40, 0, -20}, {-175, 0, -5});
    Arms(strike, 0.55f, {10, 0, -15}, {-45, 0, -5});
    Arms(strike, 1, {0, 0, -8}, {-20, 0, -8});
    strike.Key(Limb::Torso, 0, {0, 0, 0}).Key(Limb::Torso, 0.35f, {-10, 0, 0}).Key(Limb::Torso, 0.55f, {25, 0, 0}).Key(Limb::Torso, 1, {0, 0, 0});

    // Arms level ahead, holding the flame (also the see-through and the short burst).
    PoseClip& flame = Add(set, "FlameThrow");
    Arms(flame, 0, {-20, 0, -6}, {-20, 0, -6});
    Arms(flame, 0.25f, {-75, 0, 10}, {-85, 0, -2});
    Arms(flame, 0.85f, {-75, 0, 10}, {-85, 0, -2});
    Arms(flame, 1, {-20, 0, -6}, {-20, 0, -6});

    // The right arm winds back and throws.
    PoseClip& knife = Add(set, "KnifeThrow");
    Arms(knife, 0, {0, 0, -8}, {0, 0, -8});
    Arms(knife, 0.35f, {-30, 0, -15}, {-160, 0, -10});
    Arms(knife, 0.6f, {10, 0, -10}, {-70, 0, -5});
    Arms(knife, 1, {0, 0, -8}, {0, 0, -8});
    knife.Key(Limb::Torso, 0, {0, 0, 0}).Key(Limb::Torso, 0.35f, {0, -20, 0}).Key(Limb::Torso, 0.6f, {8, 15, 0}).Key(Limb::Torso, 1, {0, 0, 0});

    // Forearms crossed before the screen of the shield, held while it lasts.
    PoseClip& shield = Add(set, "TvShield");
    Arms(shield, 0, {-80, 0, 40});
    Arms(shield, 0.5f, {-86, 0, 44});
    Arms(shield, 1, {-80, 0, 40});

    // Arms waving up high, hips and head swaying to the beat.
    PoseClip& dance = Add(set, "Dance");
    Arms(dance, 0, {-160, 0, -30}, {-120, 0, -60});
    Arms(dance, 0.5f, {-120, 0, -60}, {-160, 0, -30});
    Arms(dance, 1, {-160, 0, -30}, {-120, 0, -60});
    dance.Key(Limb::Torso, 0, {0, 0, 10}).Key(Limb::Torso, 0.5f, {0, 0, -10}).Key(Limb::Torso, 1, {0, 0, 10});
    dance.Key(Limb::Head, 0, {0, 0, -15}).Key(Limb::Head, 0.5f, {0, 0, 15}).Key(Limb::Head, 1, {0, 0, -15});
}

} // namespace content
