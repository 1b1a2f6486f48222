#pragma once
#include <string>

#include <glm/glm.hpp>

#include "heroes/Ability.h"

class Player;
namespace eng {
class RenderSettings;
}

// A 20-second dance: the world runs at 1.7 times its speed, a wave sends what lies ahead
// floating away, the hero smashes whatever it touches, and the sky turns lime.
class BlorfAbility : public Ability {
public:
    static constexpr float DANCE_TIME_SCALE = 1.7f;

    glm::vec4 newSkyboxColor{0, 1, 0, 1};
    std::string colorHex = "#CAFF00";
    eng::Ref<eng::GameObject> BlorfObject;
    eng::Ref<Player> playerScript;
    // The scene's sky material, whose colour property "_Tint" is the render settings' sky tint.
    eng::RenderSettings* skyboxMaterial = nullptr;

    BlorfAbility() : Ability("heroes.ability.blorf") { executionTime = 20; }
    void Start() override;
    void StopAbility() override;
    eng::Routine Activate() override;
    void OnApplicationQuit() override;
    // Leaving the run mid-dance would otherwise carry the tint into the next scene.
    void OnDestroy() override;

    // "#RRGGBB" or "#RRGGBBAA"; false (and `out` untouched) for anything else.
    static bool ParseHtmlColor(const std::string& hex, glm::vec4& out);

private:
    void SetTint(glm::vec4 tint);
    int _dances = 0; // activations so far; the latest one's end stops the dance
};
