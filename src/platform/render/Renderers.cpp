/*
 * Stamps a particle burst with the game time at each enable.
 */
#include "platform/render/Renderers.h"

#include "platform/core/Time.h"

namespace eng {

void ParticleBurst::OnEnable() { startTime = Time::GameTime(); }

} // namespace eng
