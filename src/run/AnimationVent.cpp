/*
 * Turns named animation events into flag changes on the current Player and Movement. Names must
 * match exactly, including case; other names, and events without a hero, do nothing.
 */
#include "run/AnimationVent.h"

#include "run/Movement.h"
#include "run/Player.h"

void AnimationVent::SlideOn() {
    if (Player::Instance) Player::Instance->slide = true;
}

void AnimationVent::SlideOff() {
    if (Player::Instance) Player::Instance->slide = false;
}

void AnimationVent::JumpLanded() {
    if (Movement::Instance) Movement::Instance->jump = false;
}

void AnimationVent::OnAnimationEvent(std::string_view name) {
    if (name == "SlideOn")
        SlideOn();
    else if (name == "SlideOff")
        SlideOff();
    else if (name == "JumpLanded")
        JumpLanded();
}
