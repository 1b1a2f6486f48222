/*
 * Runs a timed dance by changing state that others share: the time scale, the sky tint, the
 * player's mode and two effect objects. Start prepares the tint and finds the render settings,
 * Activate switches everything on, and StopAbility takes the same things back. The tint belongs to
 * the world's settings and outlives this component, so quitting and destruction reset it too.
 */
#include "heroes/BlorfAbility.h"

#include <charconv>

#include "heroes/AbilityParts.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Log.h"
#include "run/Player.h"

using AbilityParts::SetActive;

namespace {
const glm::vec4 WHITE{1, 1, 1, 1};
}

bool BlorfAbility::ParseHtmlColor(const std::string& hex, glm::vec4& out) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return false;
    glm::vec4 c{0, 0, 0, 1};
    // Reads one pair of digits per channel: "#CAFF00" gives 202, 255 and 0, so about 0.79, 1 and
    // 0, and alpha keeps its 1.
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        unsigned value = 0;
        const char* from = hex.data() + 1 + i * 2;
        auto [end, ec] = std::from_chars(from, from + 2, value, 16);
        // from_chars stops without an error at the first character that is no hex digit, so "1G"
        // is caught only by the check of end.
        if (ec != std::errc() || end != from + 2) return false;
        c[static_cast<int>(i)] = static_cast<float>(value) / 255.0f;
    }
    out = c;
    return true;
}

void BlorfAbility::Start() {
    SetActive(BlorfObject, false);
    // A string that does not parse leaves newSkyboxColor at the value it had.
    if (!ParseHtmlColor(colorHex, newSkyboxColor)) eng::Debug::LogWarning("BlorfAbility: colorHex \"" + colorHex + "\" is no colour");
    if (!playerScript) playerScript = Player::Instance;
    skyboxMaterial = &eng::World::Current().Render();
    SetTint(WHITE);
}

void BlorfAbility::SetTint(glm::vec4 tint) {
    if (skyboxMaterial) skyboxMaterial->skyTint = tint;
}

// The dance outlasts the 15-s cooldown, so it may start again while it is on; only the latest
// dance's end stops it, or the first one's end would cut the new dance short mid-step.
eng::Routine BlorfAbility::Activate() {
    const int dance = ++_dances;
    if (eng::Animator* a = animator.Get()) a->SetBool("BlorqDance", true);
    if (Player* player = playerScript.Get()) player->ActivateAbilityBlorq();
    eng::Time::SetTimeScale(DANCE_TIME_SCALE);
    SetActive(BlorfObject, true);
    SetActive(pinkEffect, true);
    SetTint(newSkyboxColor);
    co_await eng::WaitForSeconds{executionTime};
    // If dance 2 began during this wait, dance 1 wakes to compare 1 with 2 and leaves everything
    // on.
    if (dance == _dances) StopAbility();
}

void BlorfAbility::StopAbility() {
    if (eng::Animator* a = animator.Get()) a->SetBool("BlorqDance", false);
    if (Player* player = playerScript.Get()) player->DeactivateAbilityBlorq();
    eng::Time::SetTimeScale(1);
    SetActive(BlorfObject, false);
    SetActive(pinkEffect, false);
    SetTint(WHITE);
}

void BlorfAbility::OnApplicationQuit() { SetTint(WHITE); }

void BlorfAbility::OnDestroy() { SetTint(WHITE); }
