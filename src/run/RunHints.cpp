/*
 * Runs the hints as a small per-frame state machine. Start loads the saved bits and arms the first
 * delay; from then on Update checks the made swipes, ages the hint that is up, and otherwise
 * counts down the wait before picking the next. Show and Hide are where _current, the index of the
 * hint on screen, changes, and Hide also rearms the wait. _done outlives the run, while
 * _shownThisRun only stops a timed-out hint from returning in the same run.
 */
#include "run/RunHints.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"

namespace {

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get(); o && o->ActiveSelf() != active) o->SetActive(active);
}

} // namespace

int RunHints::SavedDone() {
    // The smallest int serves as a marker: getting it back means there was no usable number, and
    // HasKey then tells a bad value, which is logged, from a first launch, which is not.
    constexpr int WRONG = std::numeric_limits<int>::min();
    const int saved = eng::Prefs::GetInt(KEY, WRONG);
    if (saved == WRONG) {
        if (eng::Prefs::HasKey(KEY)) eng::Debug::Log("SwipeHintsDone: the saved value is not a whole number; read as none done");
        return 0;
    }
    if (saved < 0 || saved > ALL_DONE) {
        eng::Debug::Log("SwipeHintsDone: the saved value is out of range; only its three swipe bits are kept");
        // A saved 9 (binary 1001) becomes 1, so only the lane swipe counts as done. A negative
        // value would have its high bits set, so it is read as 0 instead of being masked.
        return saved < 0 ? 0 : saved & ALL_DONE;
    }
    return saved;
}

void RunHints::Start() {
    _done = SavedDone();
    _wait = _firstDelay;
    _lane = Movement::Instance ? Movement::Instance->posSide : 0;
    for (const auto& hint : _swipeHints) SetActive(hint, false);
}

bool RunHints::Made(int swipe) const {
    const Movement* movement = Movement::Instance;
    if (!movement) return false;
    switch (swipe) {
    // IsMoving catches a lane change still under way, before posSide need differ from last frame's
    // _lane.
    case LANES: return movement->posSide != _lane || movement->IsMoving();
    case JUMP: return movement->jump;
    case SLIDE: return movement->isSliding;
    default: return false;
    }
}

void RunHints::MarkDone(int swipe) {
    // Update calls this on every frame a swipe lasts, so the early return keeps the store from
    // being written again.
    if (_done & (1 << swipe)) return;
    _done |= 1 << swipe;
    eng::Prefs::SetInt(KEY, _done);
}

void RunHints::Show(int swipe) {
    _current = swipe;
    _shownFor = 0;
    _shownThisRun |= 1 << swipe;
    SetActive(_swipeHints[static_cast<std::size_t>(swipe)], true);
    eng::Tally::Count("run.hint.shown");
    // Shown in enough runs, it is not shown again, learnt or not.
    const char* key = SHOWN_KEYS[swipe];
    const int runs = std::max(0, eng::Prefs::GetInt(key, 0)) + 1;
    eng::Prefs::SetInt(key, runs);
    if (runs >= SHOW_RUNS) {
        // On the third run the bit is set as the hint appears, yet the hint stays up because
        // _current is untouched.
        MarkDone(swipe);
        eng::Debug::Log("SwipeHintsDone: a hint was shown in its last run");
    }
}

void RunHints::Hide() {
    if (_current >= 0) SetActive(_swipeHints[static_cast<std::size_t>(_current)], false);
    _current = -1;
    _wait = _gap;
}

void RunHints::Update() {
    const PoliceZubbo* pursuer = PoliceZubbo::Instance;
    const GameManager* manager = GameManager::Instance;
    const bool started = pursuer && pursuer->wasStart;
    const bool ended = manager && manager->GameEnd;
    const bool paused = eng::Time::TimeScale() <= 0;
    // The pause window has the screen to itself.
    SetActive(_tapToStart, !started && !ended && !(manager && manager->IsPaused()));
    if (!started) return;
    // Nothing to teach while the hero is down, the run is paused or over.
    const bool playing = !ended && !(Player::Instance && Player::Instance->_death) && !paused;
    // A hint up when the run stops comes back with it.
    if (_current >= 0) SetActive(_swipeHints[static_cast<std::size_t>(_current)], playing);
    if (!playing) return;
    // All three swipes are checked, not just the hinted one: a jump made during the lane hint is
    // saved and its own hint is skipped later.
    for (int swipe = 0; swipe < SWIPES; ++swipe)
        if (Made(swipe)) {
            if (swipe == _current) {
                eng::Tally::Count("run.hint.followed");
                Hide();
            }
            MarkDone(swipe);
        }
    // This has to follow the Made checks, which compare posSide with the previous frame's lane.
    if (Movement::Instance) _lane = Movement::Instance->posSide;
    const float dt = eng::Time::DeltaTime();
    if (_current >= 0) {
        if ((_shownFor += dt) >= _hintSeconds) Hide();
        return;
    }
    // The wait runs only with no hint up, so the gap is measured from the last Hide.
    if (_done == ALL_DONE || (_wait -= dt) > 0) return;
    for (int swipe = 0; swipe < SWIPES; ++swipe)
        if (!(_done & (1 << swipe)) && !(_shownThisRun & (1 << swipe))) {
            Show(swipe);
            return;
        }
}
