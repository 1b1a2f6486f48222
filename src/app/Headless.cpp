#include "app/Headless.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/AutoplayRewards.h"
#include "content/Content.h"
#include "heroes/Heroes.h"
#include "platform/core/World.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/services/SqliteStore.h"
#include "platform/services/Tally.h"
#include "run/GameManager.h"
#include "run/Money.h"
#include "run/PoliceZubbo.h"

namespace app {

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int MAX_TOUR_FRAMES = 60 * 60;
constexpr const char* STOPPED = "stopped at the time limit";

long long Wallet() { return Money::Instance ? Money::Instance->Coins() : 0; }

// The simulated SDK plays its videos on the frames' clock, so the bot's revives replay exactly.
std::unique_ptr<eng::SimulatedAdsSdk> SteppedAds() {
    eng::SimulatedAdsSdk::Timing timing;
    timing.stepped = true;
    return std::make_unique<eng::SimulatedAdsSdk>(timing);
}

std::unique_ptr<eng::Services> MakeServices(const HeadlessOptions& options, eng::SimulatedAdsSdk*& ads) {
    auto services = eng::Services::MakeHeadless(options.seed);
    // Nobody listens in a headless session, and a recording of every sound would only grow.
    services->audio = std::make_unique<eng::SilentAudio>();
    auto stepped = SteppedAds();
    ads = stepped.get();
    services->ads = std::move(stepped);
    services->log = std::make_unique<eng::Log>(options.logThreshold, true);
    if (!options.savePath.empty()) services->store = std::make_unique<eng::SqliteStore>(options.savePath);
    if (options.configureServices) options.configureServices(*services);
    // The hook may have put another SDK in; only the stepped one is stepped.
    if (services->ads.get() != ads) ads = nullptr;
    return services;
}

// The headless clock stands still unless told to move: between runs it goes on by `seconds`.
void StepClock(eng::World& world, std::int64_t seconds) {
    if (seconds <= 0) return;
    auto* fixed = dynamic_cast<eng::FixedClock*>(world.GetServices().clock.get());
    if (!fixed) {
        eng::Debug::LogWarning("--clock-step: the clock is not the headless one; it keeps its own time");
        return;
    }
    fixed->Advance(seconds);
}

bool EndWindowShown() {
    const GameManager* manager = GameManager::Instance;
    if (!manager || !manager->GameEnd) return false;
    const eng::GameObject* window = manager->_endWin.Get();
    return !window || window->ActiveInHierarchy();
}

} // namespace

HeadlessReport RunHeadless(const HeadlessOptions& options, std::ostream* out) {
    HeadlessReport report;
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    eng::SimulatedAdsSdk* ads = nullptr;
    eng::World world(MakeServices(options, ads));
    // One frame as the app runs it: the SDK's time, the finger, then the world.
    auto frame = [&](bool bot, Autoplay& player) {
        if (ads) ads->Advance(FRAME);
        if (bot) player.Update(world);
        world.Step(FRAME);
    };
    content::RegisterScenes(world);
    world.LoadSceneNow(options.firstScene.empty() ? content::MENU_SCENE : options.firstScene);
    Autoplay::Options botOptions = options.bot;
    botOptions.seed = options.seed;
    Autoplay bot(botOptions);
    frame(false, bot);

    const int maxFrames = static_cast<int>(std::ceil(options.maxRunSeconds / FRAME));
    for (int run = 0; run < options.runs; ++run) {
        eng::Tally* tally = eng::Tally::Current();
        if (tally) tally->Clear();
        if (run > 0) StepClock(world, options.clockStep);
        // Before every run the bot goes through the menu: a look round its panels before the
        // first, then the rewards that are ready, then its cases (those the last run dropped,
        // those whose wait the clock ended), then the shop, where it spends its coins.
        if (options.autoplay) {
            world.LoadSceneNow(content::MENU_SCENE);
            bot.RestartMenuVisit(world);
            for (int i = 0; i < MAX_TOUR_FRAMES && bot.VisitMenu(world); ++i) frame(false, bot);
        }
        world.LoadSceneNow(content::GAME_SCENE);
        bot.Reset();
        // Read after the run's first frame, when the wallet has loaded its balance.
        long long walletBefore = -1;
        double startTime = -1;
        RunResult result;
        for (int i = 0; i < maxFrames && !EndWindowShown(); ++i) {
            frame(options.autoplay, bot);
            if (walletBefore < 0) walletBefore = Wallet();
            if (startTime < 0 && PoliceZubbo::Instance && PoliceZubbo::Instance->wasStart) startTime = world.GameTime();
        }
        const GameManager* manager = GameManager::Instance;
        const PoliceZubbo* pursuer = PoliceZubbo::Instance;
        result.revived = pursuer && pursuer->Respawned;
        if (Heroes::Instance) result.hero = Heroes::Instance->CurrentHero().Name;
        if (manager) {
            result.score = static_cast<int>(std::trunc(manager->_score));
            result.coins = manager->_coinBattle;
        }
        result.gameSeconds = startTime < 0 ? 0 : world.GameTime() - startTime;
        if (EndWindowShown())
            result.ending = result.revived ? "caught after a revive" : "caught without revive";
        else
            result.ending = startTime < 0 ? "never started" : STOPPED;
        result.paid = walletBefore < 0 ? 0 : Wallet() - walletBefore;
        if (tally)
            for (std::size_t i = 0; i < tally->Size(); ++i)
                result.counts.emplace_back(std::string(tally->At(i).Name()), tally->At(i).value);
        report.runs.push_back(result);
        if (out) *out << FormatRunLine(run + 1, result) << '\n' << std::flush;
    }
    report.wallet = static_cast<int>(Wallet());
    // Game time, which stands still while the revive countdown freezes the game.
    report.simulatedSeconds = world.GameTime();
    if (const eng::Clock* clock = world.GetServices().clock.get()) report.clockSeconds = clock->UnixSeconds();
    world.Quit();
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    report.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return report;
}

bool RunResult::Stopped() const { return ending == STOPPED; }

long long RunResult::Count(const std::string& name) const {
    for (const auto& [key, value] : counts)
        if (key == name) return value;
    return 0;
}

std::string FormatRunLine(int index, const RunResult& run) {
    std::ostringstream s;
    s << "run " << index << (run.hero.empty() ? "" : ", " + run.hero) << ": score " << run.score << ", coins " << run.coins << ", " << std::fixed;
    s.precision(1);
    s << run.gameSeconds << " s, " << run.ending;
    if (run.Stopped()) s << " (its coins not paid)";
    if (const long long bought = run.Count("shop.purchase")) s << ", bought " << bought << " for " << run.Count("shop.coins.spent") << " coins before it";
    return s.str();
}

std::string FormatTotals(const HeadlessReport& report) {
    nlohmann::json j;
    long long score = 0, coins = 0, stopped = 0, stoppedCoins = 0;
    double seconds = 0;
    nlohmann::json endings = nlohmann::json::object();
    nlohmann::json counts = nlohmann::json::object();
    nlohmann::json heroes = nlohmann::json::object();
    for (const RunResult& r : report.runs) {
        if (!r.hero.empty()) heroes[r.hero] = heroes.value(r.hero, 0) + 1;
        for (const auto& [key, value] : r.counts) counts[key] = counts.value(key, 0LL) + value;
        score += r.score;
        coins += r.paid;
        if (r.Stopped()) {
            ++stopped;
            stoppedCoins += r.coins;
        }
        seconds += r.gameSeconds;
        endings[r.ending] = endings.value(r.ending, 0) + 1;
    }
    j["runs"] = report.runs.size();
    j["totalScore"] = score;
    j["totalCoins"] = coins;
    j["stoppedRuns"] = {{"runs", stopped}, {"coinsNotPaid", stoppedCoins}};
    j["totalGameSeconds"] = std::round(seconds * 10) / 10;
    j["endings"] = endings;
    j["counts"] = counts;
    j["heroes"] = heroes;
    j["rewards"] = RewardsSummary(counts);
    j["purchases"] = counts.value("shop.purchase", 0LL);
    j["coinsSpent"] = counts.value("shop.coins.spent", 0LL);
    j["wallet"] = report.wallet;
    j["clock"] = report.clockSeconds;
    j["simulatedSeconds"] = std::round(report.simulatedSeconds * 10) / 10;
    j["wallSeconds"] = std::round(report.wallSeconds * 1000) / 1000;
    j["simulatedToWallRatio"] = std::round(report.Ratio());
    j["simulatedToCpuRatio"] = std::round(report.CpuRatio());
    return j.dump();
}

} // namespace app
