/*
 * Stops the head each time it is enabled and starts it again through a timed Go, which is
 * cancelled on disable so that a head shown again gets its full charge time.
 */
#include "bosses/BulletCharge.h"

#include "bosses/SummonBullet.h"

void bulletcharge::OnEnable() {
    if (SummonBullet* b = bullet.Get()) b->speed = 0;
    Invoke(&bulletcharge::Go, chargeSeconds);
}

void bulletcharge::OnDisable() { CancelInvoke(&bulletcharge::Go); }

void bulletcharge::Go() {
    if (SummonBullet* b = bullet.Get()) b->speed = RELEASE_SPEED;
}
