#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/AutoplayCases.h"
#include "app/AutoplayMenu.h"
#include "app/AutoplayRewards.h"
#include "app/AutoplayShop.h"
#include "app/AutoplaySkill.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Transform;
class World;
}

class GameManager;

namespace app {

// Plays the game scene like a finger on the screen: it looks down its lane and the neighbouring
// ones, swipes around walls and cars, jumps low barriers, slides under bars, and sometimes fails
// to notice something, as people do. It only ever feeds eng::Input. What it does besides steering
// comes from its skills (app/AutoplaySkill.h), each in a file of its own.
class Autoplay {
public:
    struct Options {
        unsigned seed = 1;
        float reactionSeconds = 0.75f; // how far ahead, in time, it starts dodging
        float mistakeChance = 0.02f;   // chance that a hazard in its lane goes unnoticed
        float swipePixels = 90;
        // Play from the menu and again from the end window, pressing their buttons like a finger.
        bool navigateMenus = false;
        float reviveShare = 0.5f; // share of runs in which it takes the revive offer
        // In the menu between runs: open ready cases, start waits, shorten one with a video,
        // take the free case and buy a hero level (app/AutoplayCases.h).
        bool playCases = true;
        // In the menu before a run: take the event's daily gift and the daily bonus when ready
        // (app/AutoplayRewards.h).
        bool claimRewards = true;
        bool shopBetweenRuns = true; // spends its coins in the menu before a run (app/AutoplayShop.h)
        BuyPolicy buy = BuyPolicy::Cheapest; // what it spends on there and on hero levels
        bool tourMenu = true; // looks round every panel on its first visit (a player's first start)
    };

    enum class Phase { WaitingToStart, Running, Reviving, Ended };

    Autoplay();
    explicit Autoplay(Options options);
    ~Autoplay();

    // Called every frame before the world steps.
    void Update(eng::World& world);
    Phase CurrentPhase() const { return _phase; }
    const Options& GetOptions() const { return _options; }
    // Whether the case visits may watch a video to shorten a wait (a day's one video is spent).
    void AllowCaseVideo(bool allowed) { _caseVisit.videoAllowed = allowed; }
    bool Finished() const { return _phase == Phase::Ended; }
    // Forget the scene: call when a new game scene is loaded.
    void Reset();
    // One frame of the look round every menu panel, done once per start; false when it is over.
    bool TourMenu(eng::World& world);
    // One frame of what the bot does in the menu before a run: the look round (on its first
    // visit), then the rewards that are ready, then its cases. False when it is ready to play.
    bool VisitMenu(eng::World& world);
    // A new menu: its visit starts over, and a finger the run left down is lifted.
    void RestartMenuVisit(eng::World& world);
    // One frame of the round of the rewards (src/app/AutoplayRewards.cpp); false once it is over.
    bool ClaimRewards(eng::World& world);
    // One frame of the visit to the shop and the inventory in the menu before a run; false when
    // it is over (or off), until the next run's scene has loaded.
    bool ShopBetweenRuns(eng::World& world);

    // For the skills.
    void AddSkill(std::unique_ptr<AutoplaySkill> skill);
    std::mt19937& Rng() { return _rng; }
    // Presses a widget by object name where it is drawn, as a finger would: down now, up on the
    // next frame. False when there is no such widget on screen.
    bool TapWidget(eng::World& world, std::string_view objectName);
    // Presses a point of the screen (pixels, y up): down now, up on the next frame.
    void TapAt(eng::World& world, glm::vec2 pixel);
    // A lane change, -1 left or 1 right, fed over the next frames like the bot's own swipes.
    void Swipe(eng::World& world, int direction);

private:
    enum class Hazard : std::uint8_t { Jump, Slide, Block, Ramp };
    struct Threat {
        Hazard kind;
        int lane;
        float nearX, farX;
        float closing; // closing speed, units per second, as fast as it may come
        std::uint32_t id;
        float leaving; // the closing speed as slow as it may be, for when it will have passed
    };
    enum class Gesture : std::uint8_t { None, Tap, Left, Right, Up, Down };

    void Scan(float heroX, float roadSpeed);
    void Decide(float heroX, float roadSpeed, int lane, bool busy);
    void Dodge(const Threat& next, float tau, float heroX, int lane);
    bool JumpOver(float tau, float overlap);
    bool SlideUnder(float tau, float overlap);
    void StepAside(float tau, float heroX, int lane);
    int BlockedSide(float tau, float heroX, int lane) const;
    void DriftToCoins(float heroX, int lane);
    bool LaneClear(int lane, float heroX, float horizon) const;
    bool RampBeside(int lane, float heroX) const;
    float TimeTo(const Threat& t, float heroX) const;
    bool Noticed(const Threat& t);
    int CoinsAhead(int lane, float heroX, float range) const;
    // Booster pickups (AutoplayBoosters.cpp): seen ahead in a chunk, and steered to when safe.
    void ScanPickups(const eng::Transform& chunk, float heroX);
    bool SteerToPickup(float heroX, int lane);
    void Begin(Gesture g);
    float SecondsUntil(int frame) const;
    void Feed(eng::World& world);
    bool Navigate(eng::World& world, const GameManager* manager);
    bool Round(eng::World& world, MenuTour& round);
    void AddDefaultSkills();

    Options _options;
    std::mt19937 _rng;
    Phase _phase = Phase::WaitingToStart;
    Gesture _gesture = Gesture::None;
    int _gestureFrame = 0;
    int _frame = 0;
    int _startDelay = 30;
    int _jumpFrame = -1000;
    int _jumpReadyFrame = 0;
    int _slideReadyFrame = 0;
    int _slideFrame = -1000;
    bool _alert = true;
    float _laneZ = 0;
    float _laneWidth = 2;
    glm::vec2 _centre{540, 960};
    std::vector<eng::Ref<eng::GameObject>> _chunks;
    std::vector<eng::GameObject*> _found; // the tag search's buffer, kept to spare an allocation
    std::vector<Threat> _threats;
    std::vector<glm::vec2> _coins; // x and lane of the ground coins ahead
    std::vector<glm::vec2> _pickups; // x and lane of the booster pickups ahead
    // Hazards already judged, so each gets one chance of being missed.
    std::array<std::uint32_t, 64> _judged{};
    std::array<bool, 64> _missed{};
    std::size_t _judgedNext = 0;
    eng::Registry::Id _lastManager; // the scene's manager the bot last reset for
    MenuTour _menuTour;
    CaseVisit _caseVisit;
    MenuTour _rewardsRound;
    ShopTrip _shopTrip;
    int _menuFrames = 0;
    bool _releasePending = false;
    glm::vec2 _releaseAt{0};
    std::vector<std::unique_ptr<AutoplaySkill>> _skills;
};

} // namespace app
