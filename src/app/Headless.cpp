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
    // Lines go to stderr from the threshold up and are kept nowhere, as in the app: nobody reads
    // them back, and keeping each would take the heap in play (a boss head's tap writes one).
    services->log = std::make_unique<eng::Log>(options.logThreshold, false);
    if (!options.savePath.empty()) {
        // One commit per frame, in the frames' order: the same play leaves the same file.
        auto store = std::make_unique<eng::SqliteStore>(options.savePath);
        store->SetLockstep(true);
        services->store = std::move(store);
    }
    if (options.configureServices) options.configureServices(*services);
    // The hook may have put another SDK in; only the stepped one is stepped.
    if (services->ads.get() != ads) ads = nullptr;
    return services;
}

// A run is over once GameEnd is set and the window is active; between the two the frames go on.
// With no window object, GameEnd alone ends the run.
bool EndWindowShown() {
    const GameManager* manager = GameManager::Instance;
    if (!manager || !manager->GameEnd) return false;
    const eng::GameObject* window = manager->_endWin.Get();
    return !window || window->ActiveInHierarchy();
}

} // namespace

HeadlessGame::HeadlessGame(const HeadlessOptions& options) : _options(options), _bot([&] {
    Autoplay::Options bot = options.bot;
    bot.seed = options.seed;
    return bot;
}()) {
    _world = std::make_unique<eng::World>(MakeServices(_options, _ads));
    content::RegisterScenes(*_world);
    _world->LoadSceneNow(_options.firstScene.empty() ? content::MENU_SCENE : _options.firstScene);
    Frame(false);
}

HeadlessGame::~HeadlessGame() { _world->Quit(); }

// One frame as the app runs it: the SDK's time, the finger, then the world.
void HeadlessGame::Frame(bool bot) {
    if (_ads) _ads->Advance(FRAME);
    if (bot) _bot.Update(*_world);
    _world->Step(FRAME);
}

void HeadlessGame::StepClock(std::int64_t seconds) {
    if (seconds <= 0) return;
    auto* fixed = dynamic_cast<eng::FixedClock*>(_world->GetServices().clock.get());
    if (!fixed) {
        eng::Debug::LogWarning("--clock-step: the clock is not the headless one; it keeps its own time");
        return;
    }
    fixed->Advance(seconds);
}

// Before every run the bot goes through the menu: a look round its panels before the first,
// then the rewards that are ready, then its cases (those the last run dropped, those whose wait
// the clock ended), then the shop, where it spends its coins.
void HeadlessGame::VisitMenu() {
    _visited = true;
    if (!_options.autoplay) return;
    _world->LoadSceneNow(content::MENU_SCENE);
    _bot.RestartMenuVisit(*_world);
    for (int i = 0; i < MAX_TOUR_FRAMES && _bot.VisitMenu(*_world); ++i) Frame(false);
}

RunResult HeadlessGame::PlayRun() {
    if (!_visited) VisitMenu();
    _visited = false;
    eng::World& world = *_world;
    world.LoadSceneNow(content::GAME_SCENE);
    _bot.Reset();
    const int maxFrames = static_cast<int>(std::ceil(_options.maxRunSeconds / FRAME));
    // Read after the run's first frame, when the wallet has loaded its balance.
    long long walletBefore = -1;
    double startTime = -1;
    RunResult result;
    for (int i = 0; i < maxFrames && !EndWindowShown(); ++i) {
        Frame(_options.autoplay);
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
    if (const eng::Tally* tally = eng::Tally::Current()) {
        result.counts.Reserve(tally->Size());
        for (std::size_t i = 0; i < tally->Size(); ++i) result.counts.Add(tally->At(i).Name(), tally->At(i).value);
    }
    return result;
}

HeadlessReport RunHeadless(const HeadlessOptions& options, std::ostream* out) {
    HeadlessReport report;
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    CoinLedger::Process().Clear();
    HeadlessGame game(options);
    for (int run = 0; run < options.runs; ++run) {
        if (eng::Tally* tally = eng::Tally::Current()) tally->Clear();
        if (run > 0) game.StepClock(options.clockStep);
        game.VisitMenu();
        report.runs.push_back(game.PlayRun());
        if (out) *out << FormatRunLine(run + 1, report.runs.back()) << '\n' << std::flush;
    }
    report.wallet = static_cast<int>(Wallet());
    report.ledger = CoinLedger::Process();
    // Game time, which stands still while the revive countdown freezes the game.
    report.simulatedSeconds = game.World().GameTime();
    if (const eng::Clock* clock = game.World().GetServices().clock.get()) report.clockSeconds = clock->UnixSeconds();
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    report.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return report;
}

bool RunResult::Stopped() const { return ending == STOPPED; }

long long RunResult::Count(const std::string& name) const { return counts.Get(name); }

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
        for (std::size_t i = 0; i < r.counts.Size(); ++i) {
            const auto [name, value] = r.counts.At(i);
            const std::string key(name);
            counts[key] = counts.value(key, 0LL) + value;
        }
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
    nlohmann::json earnedBy = nlohmann::json::object(), spentOn = nlohmann::json::object();
    for (std::size_t i = 0; i < CoinLedger::SOURCES; ++i) earnedBy[CoinLedger::Name(static_cast<CoinSource>(i))] = report.ledger.earned[i];
    for (std::size_t i = 0; i < CoinLedger::SINKS; ++i) spentOn[CoinLedger::Name(static_cast<CoinSink>(i))] = report.ledger.spent[i];
    j["coinsEarnedBy"] = earnedBy;
    j["coinsSpentOn"] = spentOn;
    j["clock"] = report.clockSeconds;
    j["simulatedSeconds"] = std::round(report.simulatedSeconds * 10) / 10;
    j["wallSeconds"] = std::round(report.wallSeconds * 1000) / 1000;
    j["simulatedToWallRatio"] = std::round(report.Ratio());
    j["simulatedToCpuRatio"] = std::round(report.CpuRatio());
    return j.dump();
}

} // namespace app
