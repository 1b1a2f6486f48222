#pragma once
#include <array>
#include <string_view>

namespace content {

// The moves of the hero controller's ability layer: each state with the animation parameter the
// abilities set to play it (a trigger, or a flag held for as long as the move lasts).
struct AbilityMove {
    std::string_view state;
    std::string_view parameter;
    float seconds;
    bool flag;
};

inline constexpr std::string_view ABILITY_IDLE_STATE = "NoAbility";
inline constexpr std::array<AbilityMove, 9> ABILITY_MOVES{{
    {"SpeakerBlast", "SpeakerManAbility", 1.0f, false},
    {"SpeakerFly", "SpeakerManSuperAbility", 1.2f, false},
    {"TvBeam", "TvManAbility", 1.0f, false},
    {"TvSummon", "StartAttackTvMan", 1.0f, false},
    {"PlungerStrike", "VantuzmanAttack", 0.8f, false},
    {"FlameThrow", "CameraManTitanAbility", 1.0f, false},
    {"KnifeThrow", "CameraWomanAbility", 0.6f, false},
    {"TvShield", "TvWomanAbility", 1.0f, true},
    {"Dance", "BlorqDance", 0.8f, true},
}};

} // namespace content
