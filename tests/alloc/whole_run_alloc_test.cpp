#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "app/Autoplay.h"
#include "boosters/Boost.h"
#include "bosses/BossFightManager.h"
#include "content/Content.h"
#include "heroes/Ability.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/services/SqliteStore.h"
#include "platform/services/Tally.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"

// The whole game as a player meets it, on the window's save store, played by the autoplay bot
// from the menu: the look round every panel, runs with every hero that has an ability, boosters,
// boss fights of every kind, revives through a video, the end window and its restart. After a
// warm-up that plays the same heroes once, every frame must allocate nothing, with one exception:
// a frame that loads a scene (the menu's Play and the end window's restart load the next scene at
// their frame's end, and building a scene is the load's own work). A frame that allocates is named
// with what was going on and where its first allocation came from.
namespace {

using alloc_test::FRAME;

constexpr int ANY_KIND = -1;

// One run: the hero the bot plays (its ability counter must rise), and the kind of a fight made
// to start right after the road's warm-up, or ANY_KIND to leave the fights to the score.
struct RunPlan {
    int hero;
    const char* ability;
    int firstFight;
};

// Every ability class once, the super ability (Speaker Man's flight) among them, and a hero
// without one. The forced first fights put each kind early in some runs; the others come as the
// score brings them, of kinds the game draws.
constexpr RunPlan RUNS[] = {
    {3, "heroes.ability.royalcamera", 0},     {4, "heroes.super.speakerman", 1},  {5, "heroes.ability.tvman", 2},
    {6, "heroes.ability.camerawoman", ANY_KIND}, {7, "heroes.ability.vantuzman", ANY_KIND}, {9, "heroes.ability.tvwoman", ANY_KIND},
    {10, "heroes.ability.cameramantitan", ANY_KIND}, {11, "heroes.ability.iron", ANY_KIND}, {12, "heroes.ability.tvmantitan", ANY_KIND},
    {13, "heroes.ability.moontitan", ANY_KIND}, {14, "heroes.ability.blorf", ANY_KIND}, {0, nullptr, ANY_KIND},
};
// The warm-up plays each run this long at most, the counted runs longer; a run past its time is
// ended by a crash (the revive offer, then the pursuer's catch), so the audit's time stays bounded.
constexpr double WARM_UP_RUN_SECONDS = 60;
constexpr double COUNTED_RUN_SECONDS = 150;

// What the counted runs must have met, so the audit cannot pass by playing too little.
constexpr const char* MET[] = {
    "bot.menu.press",         "shell.panel.settings",     "shell.language.ru",     "shell.panel.boosters",
    "shell.panel.cases",      "shell.transition",         "bosses.fight.shooter",  "bosses.fight.spawner",
    "bosses.fight.laser",     "bosses.heads.tapped",      "bosses.paid",           "boosters.pickup.toilet",
    "boosters.pickup.blaster", "boosters.blaster.shot",   "boosters.pickup.jetpack", "boosters.pickup.doublecoins",
    "ads.reward",             "run.revive",               "heroes.ability.speakerman",
};

std::string HappeningNow(eng::World& world) {
    std::ostringstream s;
    s << "game time " << world.GameTime();
    if (const GameManager* manager = GameManager::Instance) {
        s << ", score " << static_cast<int>(manager->_score);
        if (manager->GameEnd) s << ", end window";
    } else {
        s << ", menu";
    }
    if (const PoliceZubbo* pursuer = PoliceZubbo::Instance) {
        if (!pursuer->wasStart) s << ", waiting for the first tap";
        if (pursuer->Respawned) s << ", revived";
    }
    if (Player::Instance && Player::Instance->_death) s << ", hero down";
    if (const BossFightManager* fight = BossFightManager::Instance; fight && fight->Started)
        s << ", boss fight (kind " << fight->lastBossType << ")";
    if (const Boost* boost = Boost::Instance) {
        if (boost->toilet) s << ", toilet ride";
        if (boost->laser) s << ", blaster";
        if (boost->jetpack) s << ", jetpack";
        if (boost->boostCoin) s << ", double coins";
    }
    if (const Movement* movement = Movement::Instance)
        if (const auto* ability = dynamic_cast<const Ability*>(movement->_ablity.Get())) {
            if (ability->isCooldown) s << ", ability cooling down";
            if (ability->isCooldownSupedAbitlity) s << ", super ability cooling down";
        }
    return s.str();
}

class WholeRun : public ::testing::Test {
protected:
    // One place the first allocation of a frame came from, with the first frame it did.
    struct Finding {
        std::string where;
        std::size_t allocations;
        std::string stack;
        int frames = 1;
    };

    // A folder of its own for the save, gone after the world (and its store) is.
    struct SaveFolder {
        std::filesystem::path path = std::filesystem::temp_directory_path() / ("runner_alloc_whole_run_" + std::to_string(::getpid()));
        SaveFolder() {
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
        }
        ~SaveFolder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } saveFolder;
    eng::SimulatedAdsSdk* ads = nullptr;
    alloc_test::GameWorld game{Services()};
    eng::World& world = game.world;
    std::unique_ptr<app::Autoplay> bot;
    bool sceneLoaded = false;
    int sceneLoads = 0;
    int lastRunLoad = 0; // the load of the last run's scene
    std::array<long long, eng::Tally::CAPACITY> countsBefore{};
    std::size_t countsSizeBefore = 0;
    std::vector<Finding> findings;
    std::size_t allocatingFrames = 0;
    int countedFrames = 0;
    int exemptFrames = 0;
    std::string runLines;

    // The window's save store (an SQLite file, its writer on a thread of its own), and the video
    // SDK stepped with the frames so revives replay.
    std::unique_ptr<eng::Services> Services() {
        auto services = alloc_test::QuietServices();
        services->store = std::make_unique<eng::SqliteStore>((saveFolder.path / "save.db").string());
        eng::SimulatedAdsSdk::Timing timing;
        timing.stepped = true;
        auto sdk = std::make_unique<eng::SimulatedAdsSdk>(timing);
        ads = sdk.get();
        services->ads = std::move(sdk);
        return services;
    }

    void SetUp() override {
        ASSERT_TRUE(static_cast<eng::SqliteStore&>(*world.GetServices().store).IsPersistent()) << "the save file opens";
        world.SceneLoaded.Add([this](eng::Scene&) {
            sceneLoaded = true;
            ++sceneLoads;
        });
    }
    void TearDown() override {
        BossFightManager::DeveloperEarlyFight = false;
        BossFightManager::DeveloperKind = -1;
    }


    static const eng::Tally& Counts() { return *eng::Tally::Current(); }
    static long long Fights() { return Counts().Get("bosses.fight.shooter") + Counts().Get("bosses.fight.spawner") + Counts().Get("bosses.fight.laser"); }

    // The run's deaths by kind ("car", "boss", "other" for the crash that ends a long run), from
    // the counters and their values before it.
    static std::string DeathsSince(const eng::Tally& before) {
        std::string out;
        for (std::size_t i = 0; i < Counts().Size(); ++i) {
            const std::string_view name = Counts().At(i).Name();
            const long long n = Counts().At(i).value - before.Get(name);
            if (!name.starts_with("run.death.") || n == 0) continue;
            out += (out.empty() ? "" : ", ") + std::string(name.substr(10)) + " " + std::to_string(n);
        }
        return out.empty() ? "none" : out;
    }

    // What changed in the counters this frame: the pickups, fights, taps and presses it saw.
    std::string CountsChanged() const {
        std::string out;
        for (std::size_t i = 0; i < Counts().Size(); ++i) {
            const long long before = i < countsSizeBefore ? countsBefore[i] : 0;
            if (Counts().At(i).value == before) continue;
            out += out.empty() ? "; counted: " : ", ";
            out += Counts().At(i).Name();
        }
        return out;
    }

    // One frame as the app runs it: the SDK's clock and the finger (neither is the game's), then
    // the world's step, counted unless it loaded a scene.
    void Frame(bool counted, const std::string& label) {
        ads->Advance(FRAME);
        bot->Update(world);
        countsSizeBefore = Counts().Size();
        for (std::size_t i = 0; i < countsSizeBefore; ++i) countsBefore[i] = Counts().At(i).value;
        sceneLoaded = false;
        alloc_test::StartCounting();
        world.Step(FRAME);
        const std::size_t n = alloc_test::StopCounting();
        if (!counted) return;
        if (sceneLoaded) {
            ++exemptFrames;
            return;
        }
        ++countedFrames;
        if (n == 0) return;
        ++allocatingFrames;
        std::string stack = alloc_test::FirstAllocationStack();
        for (Finding& f : findings)
            if (f.stack == stack) {
                ++f.frames;
                return;
            }
        if (findings.size() < 40)
            findings.push_back({label + ", frame " + std::to_string(world.FrameCount()) + ": " + HappeningNow(world) + CountsChanged(), n, std::move(stack)});
    }

    // From the menu (its look round on the first visit) or the last end window, through one run,
    // to the end window, whose restart the bot presses; `next` is the hero chosen for the run the
    // restart loads.
    void PlayRun(const RunPlan& plan, const RunPlan* next, double seconds, bool counted, const std::string& label) {
        BossFightManager::DeveloperEarlyFight = plan.firstFight != ANY_KIND;
        BossFightManager::DeveloperKind = plan.firstFight;
        for (int i = 0; i < 60 * 60 && (!GameManager::Instance || sceneLoads == lastRunLoad); ++i) Frame(counted, label);
        const GameManager* manager = GameManager::Instance;
        ASSERT_TRUE(manager && sceneLoads != lastRunLoad) << label << ": the run's scene never came";
        lastRunLoad = sceneLoads;
        const double start = world.GameTime();
        const long long fightsBefore = Fights();
        const long long usesBefore = plan.ability ? Counts().Get(plan.ability) : 0;
        const eng::Tally runStart = Counts();
        const int limit = static_cast<int>(seconds / FRAME);
        for (int i = 0; !manager->GameEnd; ++i) {
            if (i >= limit && i % 120 == 0) game.Crash();
            Frame(counted, label);
            ASSERT_EQ(sceneLoads, lastRunLoad) << label << ": a scene loaded mid-run";
            // Only the first fight's kind is chosen; the later ones draw theirs.
            if (Fights() > fightsBefore) BossFightManager::DeveloperKind = ANY_KIND;
        }
        if (next) eng::Prefs::SetInt("CurrentHero", next->hero);
        const long long uses = plan.ability ? Counts().Get(plan.ability) - usesBefore : 0;
        char line[200];
        std::snprintf(line, sizeof line, "%s: hero %d, %.0f s, score %d, fights %lld, %s %lld, deaths: %s\n", label.c_str(), plan.hero,
                      world.GameTime() - start, static_cast<int>(manager->_score), Fights() - fightsBefore,
                      plan.ability ? plan.ability : "no ability", uses, DeathsSince(runStart).c_str());
        runLines += line;
        if (counted && plan.ability) {
            EXPECT_GT(uses, 0) << label << ": the bot never used " << plan.ability;
        }
        for (int i = 0; i < 60 * 60 && sceneLoads == lastRunLoad; ++i) Frame(counted, label + " end window");
    }

    void PlayAll(double seconds, bool counted, const char* label) {
        // A new bot looks round the menu again before its first run.
        app::Autoplay::Options options;
        options.navigateMenus = true;
        // The audit is of steady play: the case openings of the menu visits are events, and the
        // case view's steady frames have their own audit (cases_alloc_test.cpp).
        options.playCases = false;
        // Purchases, the promo window and the chips video each spawn a window or a burst once:
        // not steady frames. The shop's steady frames have their own test (tests/alloc).
        options.shopBetweenRuns = false;
        bot = std::make_unique<app::Autoplay>(options);
        world.LoadSceneNow(content::MENU_SCENE);
        lastRunLoad = sceneLoads;
        eng::Prefs::SetInt("CurrentHero", RUNS[0].hero);
        for (std::size_t i = 0; i < std::size(RUNS); ++i)
            PlayRun(RUNS[i], i + 1 < std::size(RUNS) ? &RUNS[i + 1] : nullptr, seconds, counted, label + std::to_string(i + 1));
    }
};

TEST_F(WholeRun, EveryFrameAfterTheWarmUpAllocatesNothing) {
    PlayAll(WARM_UP_RUN_SECONDS, false, "warm-up run ");
    eng::Tally::Current()->Clear();
    PlayAll(COUNTED_RUN_SECONDS, true, "run ");

    for (const char* name : MET) EXPECT_GT(Counts().Get(name), 0) << "the counted runs never met " << name << "\n" << runLines;
    std::string report;
    for (const Finding& f : findings)
        report += f.where + ": " + std::to_string(f.allocations) + " allocations (" + std::to_string(f.frames) + " frames alike), the first from\n" + f.stack;
    EXPECT_EQ(allocatingFrames, 0u) << "of " << countedFrames << " counted frames (" << exemptFrames << " scene loads left out)\n"
                                    << report << runLines;
    std::printf("%s%d frames counted, %d scene loads left out\n", runLines.c_str(), countedFrames, exemptFrames);
}

} // namespace
