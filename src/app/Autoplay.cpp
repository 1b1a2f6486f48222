/*
 * Plays the game by queuing pointer input as a finger would. In a frame, Update lifts a pending
 * tap, lets the menus or a skill take over, finishes a gesture under way, or else drives. Driving
 * reads the chunks into lists of threats, coins and pickups (Scan), picks a manoeuvre from them
 * (Decide) and turns it into a gesture (Begin) that Feed plays out over several frames. Moves are
 * booked in frame numbers and compared with seconds until contact, so Update must run once per
 * frame.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "app/BotTuning.h"
#include "content/Templates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/services/Device.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "run/Car.h"
#include "run/ChunkSpawner.h"
#include "run/Coin.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Obstacles.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"
#include "run/Ramp.h"

namespace app {

namespace {

using Tune = BotTuning;

// The same index with another generation gives another number, so Noticed treats an object that
// takes over an old index as a new hazard.
std::uint32_t IdOf(const eng::Object& o) {
    const auto id = o.GetId();
    return id.index * 2654435761u ^ id.generation;
}

} // namespace

Autoplay::Autoplay() : Autoplay(Options{}) {}

Autoplay::Autoplay(Options options) : _options(options), _rng(options.seed), _rewardsRound(RewardsRound()) {
    _chunks.reserve(ChunkSpawner::LIVE_CHUNKS_ROOM);
    _found.reserve(ChunkSpawner::LIVE_CHUNKS_ROOM);
    _threats.reserve(128);
    _coins.reserve(256);
    _pickups.reserve(16);
    AddDefaultSkills();
}

Autoplay::~Autoplay() = default;

// Skills are asked in the order they were added, and the first to act takes the frame, so adding
// order is priority.
void Autoplay::AddSkill(std::unique_ptr<AutoplaySkill> skill) { _skills.push_back(std::move(skill)); }

// Readies the bot for a new run; Navigate calls it when the game manager changes. The start frames
// of the last jump and slide go far into the past: at frame 0 their age is 1000 frames, so an old
// move is not taken for one that still carries the hero.
void Autoplay::Reset() {
    _phase = Phase::WaitingToStart;
    _gesture = Gesture::None;
    _gestureFrame = 0;
    _frame = 0;
    _startDelay = Tune::START_DELAY_FRAMES;
    _jumpFrame = -1000;
    _jumpReadyFrame = 0;
    _slideReadyFrame = 0;
    _slideFrame = -1000;
    _chunks.clear();
    _threats.clear();
    _coins.clear();
    _judged.fill(0);
    _missed.fill(false);
    _shopTrip.Restart();
    for (const auto& skill : _skills) skill->Reset(*this);
}

bool Autoplay::TapWidget(eng::World& world, std::string_view objectName) {
    eng::GameObject* object = world.Find(objectName);
    const eng::UiRect* rect = object ? object->GetComponent<eng::UiRect>() : nullptr;
    if (!rect) return false;
    TapAt(world, world.Ui().CanvasToScreen(rect->CanvasRect().Center()));
    return true;
}

// Queues the press alone. The lift waits in _releasePending, which has room for one tap, and is
// sent by the next Update, Round or ShopBetweenRuns call before anything new is pressed.
void Autoplay::TapAt(eng::World& world, glm::vec2 pixel) {
    world.GetInput().QueuePointerDown(pixel);
    _releasePending = true;
    _releaseAt = pixel;
}

void Autoplay::Swipe(eng::World& world, int direction) {
    Begin(direction < 0 ? Gesture::Left : Gesture::Right);
    Feed(world);
}

bool Autoplay::Navigate(eng::World& world, const GameManager* manager) {
    // A person looks at a screen for a moment before pressing on it.
    if (!manager) {
        if (VisitMenu(world)) return true;
        if (++_menuFrames >= Tune::SCREEN_LOOK_FRAMES && TapWidget(world, "PlayButton")) _menuFrames = 0;
        return true;
    }
    // By handle, not address: the next scene's manager may be made where the last one was.
    const eng::Registry::Id id = manager->GetId();
    // A manager with a new id means a new run, so the run state is cleared here before Update
    // looks at the phase; an Ended phase from the last run would otherwise stop the driving.
    if (id.index != _lastManager.index || id.generation != _lastManager.generation) {
        _lastManager = id;
        _menuFrames = 0;
        _caseVisit.Restart(); // the next menu gets a visit of its own
        Reset();
    }
    if (!manager->GameEnd) return false;
    if (++_menuFrames >= Tune::END_WINDOW_FRAMES && TapWidget(world, "RestartButton")) _menuFrames = 0;
    return true;
}

bool Autoplay::ShopBetweenRuns(eng::World& world) {
    if (!_options.shopBetweenRuns || _shopTrip.Done()) return false;
    if (_releasePending) {
        world.GetInput().QueuePointerUp(_releaseAt);
        _releasePending = false;
        return true;
    }
    return _shopTrip.Step(world, *this);
}

bool Autoplay::TourMenu(eng::World& world) { return Round(world, _menuTour); }

bool Autoplay::ClaimRewards(eng::World& world) { return Round(world, _rewardsRound); }

bool Autoplay::Round(eng::World& world, MenuTour& round) {
    if (_releasePending) {
        world.GetInput().QueuePointerUp(_releaseAt);
        _releasePending = false;
        return true;
    }
    return round.Step(world, [&](std::string_view name) { return TapWidget(world, name); });
}

// Ends a half-played gesture as well: the finger is lifted and the gesture dropped, so Feed does
// not go on moving a pointer in the new visit. _menuTour keeps its place.
void Autoplay::RestartMenuVisit(eng::World& world) {
    _caseVisit.Restart();
    _rewardsRound.Restart();
    _shopTrip.Restart();
    world.GetInput().QueuePointerUp(_centre);
    _gesture = Gesture::None;
}

// The errands are tried in a fixed order and the first that uses the frame ends it, so a later one
// gets its turn when those before it return false. Navigate counts towards PlayButton once none of
// them wants the frame.
bool Autoplay::VisitMenu(eng::World& world) {
    if (_options.tourMenu && TourMenu(world)) return true;
    if (_options.claimRewards && ClaimRewards(world)) return true;
    _caseVisit.buysLevels = BuysLevels(*this);
    if (_options.playCases && _caseVisit.Step(world, [&](std::string_view name) { return TapWidget(world, name); })) return true;
    return ShopBetweenRuns(world);
}

float Autoplay::SecondsUntil(int frame) const { return static_cast<float>(std::max(0, frame - _frame)) / Tune::FRAMES_PER_SECOND; }

// Chooses the gesture without sending input; Feed does that. Up and Down also book the frame from
// which the next jump or slide is expected to be possible, and LaneClear, JumpOver and SlideUnder
// plan with that estimate.
void Autoplay::Begin(Gesture g) {
    if (g == Gesture::Up) {
        _jumpFrame = _frame;
        _jumpReadyFrame = _frame + static_cast<int>(Tune::JUMP_BUSY_SECONDS * Tune::FRAMES_PER_SECOND);
    }
    if (g == Gesture::Down) {
        _slideFrame = _frame;
        _slideReadyFrame = _frame + static_cast<int>(Tune::SLIDE_BUSY_SECONDS * Tune::FRAMES_PER_SECOND);
    }
    _gesture = g;
    _gestureFrame = 0;
}

// A tap is down and up on the next frame; a swipe is down, one move, then up.
void Autoplay::Feed(eng::World& world) {
    if (_gesture == Gesture::None) return;
    eng::Input& input = world.GetInput();
    glm::vec2 direction{0};
    switch (_gesture) {
    case Gesture::Left: direction = {-1, 0}; break;
    case Gesture::Right: direction = {1, 0}; break;
    case Gesture::Up: direction = {0, 1}; break;
    case Gesture::Down: direction = {0, -1}; break;
    default: break;
    }
    // Screen y grows upwards here: from a centre of (500, 900) with 100 swipe pixels, Up ends at
    // (500, 1000) and Left at (400, 900).
    const glm::vec2 end = _centre + direction * _options.swipePixels;
    if (_gestureFrame == 0) {
        input.QueuePointerDown(_centre);
    } else if (_gesture == Gesture::Tap) {
        input.QueuePointerUp(_centre);
        _gesture = Gesture::None;
    } else if (_gestureFrame == 1) {
        input.QueuePointerMove(end);
    } else {
        input.QueuePointerUp(end);
        _gesture = Gesture::None;
    }
    ++_gestureFrame;
}

// The order of the early returns decides who owns the pointer; two owners in one frame would mix
// their events. With navigateMenus off nothing here calls Reset, so an Ended phase lasts until
// Reset is called from outside.
void Autoplay::Update(eng::World& world) {
    ++_frame;
    if (const eng::Device* device = eng::Device::Current())
        _centre = {device->ScreenWidth() * 0.5f, device->ScreenHeight() * 0.5f};
    // A widget tap lifts the finger on the next frame, whoever pressed.
    if (_releasePending) {
        world.GetInput().QueuePointerUp(_releaseAt);
        _releasePending = false;
        return;
    }
    GameManager* manager = GameManager::Instance;
    Movement* movement = Movement::Instance;
    if (_options.navigateMenus && Navigate(world, manager)) return;
    if (!manager || !movement || _phase == Phase::Ended) return;
    if (manager->GameEnd) {
        _phase = Phase::Ended;
        return;
    }
    const bool dead = Player::Instance && Player::Instance->_death;
    const bool started = PoliceZubbo::Instance && PoliceZubbo::Instance->wasStart;
    _phase = dead ? Phase::Reviving : started ? Phase::Running : Phase::WaitingToStart;
    // A swipe under way ends before anything else takes the pointer.
    const bool midSwipe = _gesture != Gesture::None && _gesture != Gesture::Tap && _gestureFrame > 0;
    if (!midSwipe)
        for (const auto& skill : _skills)
            if (skill->Act(*this, world)) return;
    if (dead) {
        // The steering rests while the hero is down; the revive skill decides about the offer.
        if (midSwipe) Feed(world);
        return;
    }
    ChunkSpawner* spawner = movement->Spawner();
    // The run starts with a tap after the delay. The count stays at or below 0 afterwards, so taps
    // repeat until the start is seen: begun in frame 10, down in 11, up in 12, begun again in 13.
    if (!started) {
        if (_gesture != Gesture::None) Feed(world);
        else if (--_startDelay <= 0) Begin(Gesture::Tap);
        return;
    }
    if (_gesture != Gesture::None) {
        Feed(world);
        return;
    }
    const eng::GameObject* hero = movement->Target();
    if (!hero || !spawner) return;
    _laneZ = spawner->GetTransform().Position().z;
    _laneWidth = content::Library::Get().Data().chunks.laneWidth;
    const float heroX = hero->GetTransform().Position().x;
    const float roadSpeed = spawner->movingSpeed * Tune::STEPS_PER_SECOND;
    // posSide changes by 2 per lane: 2 gives lane 1, 0 the middle and -2 lane -1.
    const int lane = static_cast<int>(std::lround(movement->posSide / 2));
    if (_frame % Tune::CHUNK_REFRESH_FRAMES == 1 || _chunks.empty()) {
        _found.clear();
        world.FindGameObjectsWithTag("Chunk", _found);
        _chunks.clear();
        for (eng::GameObject* c : _found) _chunks.emplace_back(c);
    }
    // Far from anything it glances ahead now and then; close to a hazard it watches every frame.
    if (!_alert && _frame % Tune::GLANCE_FRAMES != 0) return;
    Scan(heroX, roadSpeed);
    _alert = false;
    // Adding ALERT_MARGIN to Decide's own limit starts the every-frame watch before a dodge is
    // due. Ramps and hazards already passed do not count.
    for (const Threat& t : _threats)
        if (t.lane == lane && t.kind != Hazard::Ramp && t.farX > heroX - Tune::HERO_HALF && TimeTo(t, heroX) < _options.reactionSeconds + Tune::ALERT_MARGIN)
            _alert = true;
    const bool busy = movement->IsMoving();
    Decide(heroX, roadSpeed, lane, busy);
    if (_gesture != Gesture::None) Feed(world);
}

void Autoplay::Scan(float heroX, float roadSpeed) {
    _threats.clear();
    _coins.clear();
    _pickups.clear();
    // Lane numbers rise as z falls, and anything off the road counts for the outer lane. With
    // _laneZ 0 and a lane width of 2.5, z = -2.4 gives 0.96, so lane 1; z = 7 gives -3, clamped to
    // -1.
    auto laneOf = [&](float z) { return std::clamp(static_cast<int>(std::lround((_laneZ - z) / _laneWidth)), -1, 1); };
    const float half = content::Library::Get().Data().tuning.road.chunkSize / 2;
    for (const auto& ref : _chunks) {
        const eng::GameObject* chunk = ref.Get();
        // Child groups are taken by index, so a chunk must have a child at BOOSTER_GROUP; one with
        // fewer is skipped, as is a chunk destroyed since the last search.
        if (!chunk || chunk->GetTransform().ChildCount() <= content::BOOSTER_GROUP) continue;
        const float cx = chunk->GetTransform().Position().x;
        if (cx + half < heroX - Tune::CHUNK_BEHIND || cx - half > heroX + Tune::LOOK_AHEAD) continue;
        const eng::Transform& chunkT = chunk->GetTransform();
        const eng::GameObject& obstacles = chunkT.GetChild(content::OBSTACLE_GROUP)->GetGameObject();
        if (obstacles.ActiveInHierarchy()) {
            for (const eng::Transform* item : obstacles.GetTransform().Children()) {
                const eng::GameObject& o = item->GetGameObject();
                if (!o.ActiveInHierarchy()) continue;
                const auto* box = o.GetComponent<eng::BoxCollider>();
                if (!box || !box->Enabled()) continue;
                const eng::Aabb b = box->WorldBounds();
                if (b.max.x < heroX - Tune::BEHIND || b.min.x > heroX + Tune::LOOK_AHEAD) continue;
                // Block is the fallback: an obstacle that is neither a ramp, a slide barrier nor
                // low enough to jump is treated as a wall to go round.
                Hazard kind = Hazard::Block;
                if (o.GetComponent<Ramp>()) {
                    kind = Hazard::Ramp;
                } else if (const auto* barrier = o.GetComponent<Obstacles>()) {
                    if (barrier->slideMode) kind = Hazard::Slide;
                    else if (b.max.y <= content::Dimensions::LOW_BARRIER_HEIGHT + Tune::LOW_BARRIER_MARGIN) kind = Hazard::Jump;
                }
                _threats.push_back({kind, laneOf((b.min.z + b.max.z) / 2), b.min.x, b.max.x, roadSpeed, IdOf(o), roadSpeed});
            }
        }
        // A car gets two speeds. With the road at 10 and a drive speed of 6, a parked car is taken
        // to arrive at 16 but to leave at 10, the worse case for each question.
        const eng::GameObject& cars = chunkT.GetChild(content::CAR_GROUP)->GetGameObject();
        if (cars.ActiveInHierarchy()) {
            for (const eng::Transform* slot : cars.GetTransform().Children()) {
                if (slot->ChildCount() == 0) continue;
                const eng::GameObject& model = slot->GetChild(0)->GetGameObject();
                const auto* car = model.GetComponent<Car>();
                const auto* box = model.GetComponent<eng::BoxCollider>();
                if (!car || !box || !model.ActiveInHierarchy()) continue;
                const eng::Aabb b = box->WorldBounds();
                if (b.max.x < heroX - Tune::BEHIND || b.min.x > heroX + Tune::LOOK_AHEAD) continue;
                // A parked car may start at any moment, or not before the hero has gone by it.
                _threats.push_back({Hazard::Block, laneOf((b.min.z + b.max.z) / 2), b.min.x, b.max.x,
                                    roadSpeed + std::max(car->speed, Tune::CAR_DRIVE_SPEED), IdOf(model), roadSpeed + car->speed});
            }
        }
        const eng::GameObject& coins = chunkT.GetChild(content::COIN_GROUP)->GetGameObject();
        if (coins.ActiveInHierarchy()) {
            for (const eng::Transform* item : coins.GetTransform().Children()) {
                const eng::GameObject& o = item->GetGameObject();
                if (!o.ActiveInHierarchy()) continue;
                const glm::vec3 p = item->Position();
                if (p.x < heroX || p.x > heroX + Tune::COIN_LOOK_AHEAD || p.y > Tune::COIN_TOP) continue;
                _coins.push_back({p.x, static_cast<float>(laneOf(p.z))});
            }
        }
        ScanPickups(chunkT, heroX);
    }
}

// Seconds until the hazard's near edge meets the hero's front: edge at 22, front at 10, closing at
// 12 gives 1. The result is negative once the edge is past the front, which makes that hazard the
// most urgent; MIN_CLOSING bounds the divisor from below.
float Autoplay::TimeTo(const Threat& t, float heroX) const {
    return (t.nearX - (heroX + Tune::HERO_HALF)) / std::max(t.closing, Tune::MIN_CLOSING);
}

// Each hazard gets one roll of the dice when it first comes into view.
bool Autoplay::Noticed(const Threat& t) {
    // The first verdict is kept, so a missed hazard stays missed; a new roll in each frame would
    // soon notice it.
    for (std::size_t i = 0; i < _judged.size(); ++i)
        if (_judged[i] == t.id) return !_missed[i];
    std::uniform_real_distribution<float> roll(0, 1);
    const bool missed = roll(_rng) < _options.mistakeChance;
    _judged[_judgedNext] = t.id;
    _missed[_judgedNext] = missed;
    _judgedNext = (_judgedNext + 1) % _judged.size();
    return !missed;
}

// No wall, car or (unless far enough to handle) barrier within `horizon` seconds in that lane.
bool Autoplay::LaneClear(int lane, float heroX, float horizon) const {
    if (lane < -1 || lane > 1) return false;
    for (const Threat& t : _threats) {
        if (t.lane != lane || t.kind == Hazard::Ramp) continue;
        if (t.farX < heroX - Tune::HERO_HALF - Tune::LANE_BEHIND) continue;
        const float tau = TimeTo(t, heroX);
        // A barrier there needs the lane change done and the jump or slide begun before it.
        if (t.kind == Hazard::Block ? tau < horizon : tau < Tune::HOP_CLEAR_SECONDS + Tune::LANE_BARRIER_SECONDS) return false;
        // A barrier met there before the hero can jump or slide again is a wall to it.
        const bool stuck = t.kind == Hazard::Jump ? SecondsUntil(_jumpReadyFrame) > tau - Tune::LANE_STUCK_SECONDS
                                                  : SecondsUntil(_slideReadyFrame) > tau - Tune::SLIDE_TRIGGER_SECONDS ||
                                                        SecondsUntil(_jumpReadyFrame) > tau;
        // For a slide barrier, a jump still unfinished at contact counts as stuck too. For a wall
        // the value has no effect, because a wall within horizon has already returned false.
        if (stuck && tau < horizon) return false;
    }
    return true;
}

bool Autoplay::RampBeside(int lane, float heroX) const {
    for (const Threat& t : _threats)
        if (t.kind == Hazard::Ramp && t.lane == lane && t.nearX < heroX + Tune::RAMP_BESIDE && t.farX > heroX - Tune::RAMP_BESIDE) return true;
    return false;
}

int Autoplay::CoinsAhead(int lane, float heroX, float range) const {
    int n = 0;
    for (const glm::vec2& c : _coins)
        if (static_cast<int>(c.y) == lane && c.x > heroX && c.x < heroX + range) ++n;
    return n;
}

void Autoplay::Decide(float heroX, float roadSpeed, int lane, bool busy) {
    if (busy || roadSpeed <= 0) return;
    const Threat* next = nullptr;
    float tau = 1e9f;
    for (const Threat& t : _threats) {
        if (t.lane != lane || t.kind == Hazard::Ramp) continue;
        if (t.farX < heroX - Tune::HERO_HALF) continue;
        const float time = TimeTo(t, heroX);
        if (time < tau) {
            tau = time;
            next = &t;
        }
    }
    // Noticed comes last, so the roll happens when the hazard is within reaction time. A missed
    // one is not dodged, and the bot goes on to look for pickups and coins.
    if (next && tau < _options.reactionSeconds && Noticed(*next)) {
        Dodge(*next, tau, heroX, lane);
        return;
    }
    if (SteerToPickup(heroX, lane)) return;
    DriftToCoins(heroX, lane);
}

// A barrier that comes before the last jump or slide is over cannot be jumped or slid under in
// time: it is dodged like a wall.
void Autoplay::Dodge(const Threat& next, float tau, float heroX, int lane) {
    const float speed = std::max(next.closing, Tune::MIN_CLOSING);
    // Time from first contact until the hero is wholly past: a barrier 1 deep and a hero half of
    // 0.5 at speed 10 give (1 + 1) / 10 = 0.2 seconds.
    const float overlap = (next.farX - next.nearX + 2 * Tune::HERO_HALF) / speed;
    // True from JumpOver or SlideUnder may mean waiting for the right moment, with no gesture
    // begun; false sends the hero to the side.
    if (next.kind == Hazard::Jump) {
        if (JumpOver(tau, overlap)) return;
    } else if (next.kind == Hazard::Slide) {
        if (SlideUnder(tau, overlap)) return;
    } else if (next.kind != Hazard::Block) {
        return;
    }
    StepAside(tau, heroX, lane);
}

// Clears the barrier's top while the whole overlap lasts; false when no jump can, in time.
bool Autoplay::JumpOver(float tau, float overlap) {
    const Movement* movement = Movement::Instance;
    const float lo = Tune::JUMP_CLEARS_SECONDS;
    const float hi = std::max(lo, Tune::JUMP_LANDS_SECONDS - overlap);
    // Aims for the middle of the possible take-off times. With clearing at 0.1, landing at 0.7 and
    // an overlap of 0.2, lo is 0.1 and hi 0.5, so the jump starts 0.3 seconds plus the margin and
    // latency before contact.
    const float trigger = (lo + hi) / 2 + Tune::JUMP_TRIGGER_MARGIN + Tune::JUMP_LATENCY_SECONDS;
    // The jump in progress may already carry the hero over it.
    const float jumpAge = static_cast<float>(_frame - _jumpFrame) / Tune::FRAMES_PER_SECOND;
    if (movement->jump && jumpAge + tau >= lo &&
        jumpAge + tau + overlap <= Tune::JUMP_LANDS_SECONDS + Tune::JUMP_LATENCY_SECONDS)
        return true;
    // On the ground this is true however near the barrier is; in the air it needs the next jump to
    // be ready by its trigger time.
    if (!movement->jump || SecondsUntil(_jumpReadyFrame) <= tau - trigger) {
        if (!movement->jump && tau <= trigger) Begin(Gesture::Up);
        return true;
    }
    return false;
}

// Passes under the bar in the slide's open window; false when no slide can, in time.
bool Autoplay::SlideUnder(float tau, float overlap) {
    const Movement* movement = Movement::Instance;
    // The slide in progress may still carry the hero under it.
    const float slideAge = static_cast<float>(_frame - _slideFrame) / Tune::FRAMES_PER_SECOND;
    const bool covered = movement->isSliding && slideAge + tau >= Tune::SLIDE_OPENS_SECONDS &&
                         slideAge + tau + overlap <= Tune::SLIDE_CLOSES_SECONDS;
    if (covered) return true;
    if (!movement->isSliding || SecondsUntil(_slideReadyFrame) <= tau - Tune::SLIDE_TRIGGER_SECONDS) {
        if (!movement->isSliding && tau <= Tune::SLIDE_TRIGGER_SECONDS) Begin(Gesture::Down);
        return true;
    }
    return false;
}

// Into the clear side lane with more coins; with both sides blocked, see BlockedSide.
void Autoplay::StepAside(float tau, float heroX, int lane) {
    int best = 0;
    int bestCoins = -1;
    for (int dir : {-1, 1}) {
        const int target = lane + dir;
        if (!LaneClear(target, heroX,
                       std::max(Tune::SIDE_CLEAR_MIN_SECONDS, tau + Tune::SIDE_CLEAR_EXTRA_SECONDS)) ||
            RampBeside(target, heroX))
            continue;
        const int coins = CoinsAhead(target, heroX, Tune::SIDE_COINS_RANGE);
        if (coins > bestCoins) {
            bestCoins = coins;
            best = dir;
        }
    }
    if (best == 0) best = BlockedSide(tau, heroX, lane);
    if (best != 0) Begin(best < 0 ? Gesture::Left : Gesture::Right);
}

// Both sides blocked. A side whose blocker comes later than ours is the better place; one whose
// blocker will have passed in time is worth waiting for (0: wait); else the side that leaves the
// most time.
int Autoplay::BlockedSide(float tau, float heroX, int lane) const {
    int best = 0;
    float latest = 0;
    int latestDir = 0;
    bool waitForSide = false;
    for (int dir : {-1, 1}) {
        const int target = lane + dir;
        if (target < -1 || target > 1 || RampBeside(target, heroX)) continue;
        float enters = 1e9f, leaves = 0;
        for (const Threat& t : _threats)
            if (t.lane == target && t.kind == Hazard::Block && t.farX > heroX - Tune::HERO_HALF) {
                const float in = TimeTo(t, heroX);
                if (in < enters) {
                    enters = in;
                    leaves = (t.farX - (heroX - Tune::HERO_HALF)) / std::max(t.leaving, Tune::MIN_CLOSING);
                }
            }
        // With tau 1.0 and a hop of 0.3: a wall entering at 1.5 is past 1.3, so go there; one gone
        // by 0.6 makes 0.9, under 1.0, so wait; one entering at 1.1 and leaving later is kept as
        // the last resort.
        if (enters > tau + Tune::HOP_CLEAR_SECONDS && enters > latest) {
            latest = enters;
            best = dir;
        } else if (leaves + Tune::HOP_CLEAR_SECONDS < tau) {
            waitForSide = true;
        } else if (enters > latest) {
            latest = enters;
            latestDir = dir;
        }
    }
    // Waiting gives way to a better side but comes before the last resort. The 0 leaves the
    // gesture unbegun, and the choice is made afresh at the next look at the road.
    if (best == 0 && waitForSide) return 0;
    if (best == 0) best = latestDir;
    return best;
}

// Nothing to dodge: drift towards coins when the neighbouring lane is safe for a while.
void Autoplay::DriftToCoins(float heroX, int lane) {
    const Movement* movement = Movement::Instance;
    if (_frame % Tune::DRIFT_FRAMES != 0 || movement->jump || movement->isSliding) return;
    const int here = CoinsAhead(lane, heroX, Tune::DRIFT_COINS_RANGE);
    for (int dir : {-1, 1}) {
        const int target = lane + dir;
        if (target < -1 || target > 1) continue;
        // The gain must be strict: with 2 coins here and a required 3 more, the other lane needs
        // 6. The hero's own lane must be clear as well, since the change starts there and takes
        // time.
        if (CoinsAhead(target, heroX, Tune::DRIFT_COINS_RANGE) > here + Tune::DRIFT_COINS_MORE &&
            LaneClear(target, heroX, Tune::DRIFT_TARGET_CLEAR_SECONDS) && !RampBeside(target, heroX) &&
            LaneClear(lane, heroX, Tune::DRIFT_HERE_CLEAR_SECONDS)) {
            Begin(dir < 0 ? Gesture::Left : Gesture::Right);
            return;
        }
    }
}

} // namespace app
