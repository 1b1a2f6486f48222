#pragma once

#include "content/Templates.h"

namespace app {

// Every number the autoplay bot plays by, in one place. Changing one changes the runs a seed
// plays (the determinism test and the headless figures show it).
struct BotTuning {
    // Clocks: the bot counts rendered frames; the road moves per physics step.
    static constexpr float FRAMES_PER_SECOND = 60;
    static constexpr float STEPS_PER_SECOND = 50;

    // Reading the road.
    static constexpr float HERO_HALF = content::Dimensions::HERO_WIDTH / 2;
    static constexpr float LOOK_AHEAD = 90;      // hazards farther than this are not looked at
    static constexpr float COIN_LOOK_AHEAD = 40; // nor coins farther than this
    static constexpr float COIN_TOP = 2;         // coins above this are out of reach on foot
    static constexpr float BEHIND = 1;           // what is this far behind is left behind
    static constexpr float CHUNK_BEHIND = 2;
    static constexpr int CHUNK_REFRESH_FRAMES = 20;
    static constexpr int GLANCE_FRAMES = 3;     // far from anything it looks ahead every third frame
    static constexpr float ALERT_MARGIN = 0.3f; // a hazard this much beyond the reaction time keeps it alert
    static constexpr float LOW_BARRIER_MARGIN = 0.05f;
    static constexpr float MIN_CLOSING = 0.1f; // closing speeds are taken as at least this
    // A car starts driving at the player once the player is in its zone; it then closes this fast.
    static constexpr float CAR_DRIVE_SPEED = 10;
    static constexpr float RAMP_BESIDE = 2.5f; // a ramp this near beside the hero blocks a lane change

    // Moves: a lane change takes the hero out of its lane in about HOP_CLEAR_SECONDS.
    static constexpr float HOP_CLEAR_SECONDS = 0.3f;
    // From the swipe's first touch to the jump's first physics step.
    static constexpr float JUMP_LATENCY_SECONDS = 0.04f;
    // After a swipe, how long until the next jump or slide can begin (the landing, the slide's end).
    static constexpr float JUMP_BUSY_SECONDS = 0.7f;
    static constexpr float SLIDE_BUSY_SECONDS = 0.95f;
    // The hero clears a low barrier's top between these times after the swipe.
    static constexpr float JUMP_CLEARS_SECONDS = 0.16f;
    static constexpr float JUMP_LANDS_SECONDS = 0.38f;
    static constexpr float JUMP_TRIGGER_MARGIN = 0.01f;
    // A slide is begun this long before a bar arrives; its pass-through window runs between these
    // times after the swipe.
    static constexpr float SLIDE_TRIGGER_SECONDS = 0.3f;
    static constexpr float SLIDE_OPENS_SECONDS = 0.12f;
    static constexpr float SLIDE_CLOSES_SECONDS = 0.78f;

    // Choosing a lane.
    static constexpr float LANE_BEHIND = 0.2f;              // a hazard this far behind no longer counts
    static constexpr float LANE_BARRIER_SECONDS = 0.4f;     // beyond the hop, to begin a jump or slide there
    static constexpr float LANE_STUCK_SECONDS = 0.3f;       // a jump not ready this long before a barrier
    static constexpr float SIDE_CLEAR_MIN_SECONDS = 1;      // a side lane must stay clear at least this long
    static constexpr float SIDE_CLEAR_EXTRA_SECONDS = 0.6f; // and this beyond the hazard it dodges
    static constexpr float SIDE_COINS_RANGE = 30;
    // Drifting to coins with nothing to dodge.
    static constexpr int DRIFT_FRAMES = 12;
    static constexpr float DRIFT_COINS_RANGE = 25;
    static constexpr int DRIFT_COINS_MORE = 1; // the other lane must hold more than this many more
    static constexpr float DRIFT_TARGET_CLEAR_SECONDS = 1.6f;
    static constexpr float DRIFT_HERE_CLEAR_SECONDS = 0.6f;

    // Pickups nearer than PICKUP_NEAR are too late to change lanes for (but worth keeping the lane
    // for); farther than PICKUP_FAR are not worth it yet.
    static constexpr float PICKUP_NEAR = 6;
    static constexpr float PICKUP_FAR = 45;
    static constexpr float PICKUP_BEHIND = 1;

    // Boss fights: ahead of the hero by less than this, a projectile is too close to step in front of.
    static constexpr float PROJECTILE_CLOSE_AHEAD = 5;

    // A person's pace on buttons: frames between seeing and pressing.
    static constexpr int ABILITY_LOOK_FRAMES = 20; // then a random wait up to ABILITY_WAIT_FRAMES
    static constexpr int ABILITY_WAIT_FRAMES = 90;
    static constexpr int REVIVE_LOOK_FRAMES = 40;  // reading the offer before pressing
    static constexpr int REVIVE_RETRY_FRAMES = 45; // a video that did not come up is asked for again
    static constexpr int SCREEN_LOOK_FRAMES = 60;  // the menu's Play, the end window's buttons
    static constexpr int END_WINDOW_FRAMES = 150;
    static constexpr int START_DELAY_FRAMES = 30; // before the first tap of a run
    // The menu tour: a pop-up takes 0.2 s to open, then a moment to look at it.
    static constexpr int TOUR_LOOK_FRAMES = 24;
    static constexpr int TOUR_FLIP_FRAMES = 12;
    static constexpr int TOUR_FIRST_LOOK_FRAMES =
        60; // the greeting messages come with the menu's first frames
};

} // namespace app
