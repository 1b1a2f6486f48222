/*
 * Decides when a boss fight opens, runs its stages and settles the reward. Update compares the
 * score with a threshold; _StartBossFight then starts the banner and the process, and delayed
 * calls raise Started and start the countdown after the intro. _EndBossFight pays, closes the
 * fight and stores the score from which the next threshold is measured. BossFight gates all this:
 * while it is true, no new fight can open.
 */
#include "bosses/BossFightManager.h"

#include <cmath>

#include "boosters/Boost.h"
#include "bosses/BossFightProcess.h"
#include "bosses/BossTypeManager.h"
#include "common/Countdown.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Localization.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/ChunkSpawner.h"
#include "run/FindChunks.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PlayerBoost.h"
#include "run/PoliceZubbo.h"

namespace {

constexpr int BLASTER_MODEL = 1;

void ShowBlasterModel(bool shown) {
    if (!Player::Instance) return;
    const PlayerBoost* mounted = Player::Instance->boosts.Get();
    // The list must hold more than one entry before index 1 is read.
    if (!mounted || mounted->_boostItems.boostItems.size() <= BLASTER_MODEL) return;
    if (eng::GameObject* model = mounted->_boostItems.boostItems[BLASTER_MODEL].Get()) model->SetActive(shown);
}

// Indexed by the numeric value of BossType, so the order here must match that enum, and a new kind
// needs a key here and a wider range check in WriteKindName.
const char* KIND_KEYS[] = {"boss_shooter", "boss_spawner", "boss_laser"};

} // namespace

void BossFightManager::Awake() {
    Instance = this;
    FightSeam::Current = this;
    // The banner's label has room for every kind's name, so no fight's start reallocates it.
    if (eng::Label* label = text.Get())
        if (const eng::Localization* loc = eng::Localization::Current(); loc && loc->IsInitialized())
            for (const char* key : KIND_KEYS) label->text.reserve(loc->LongestText(key));
}

void BossFightManager::Start() {
    if (eng::GameObject* banner = BossName.Get()) animator = banner->GetComponent<eng::Animator>();
    // The object is remembered apart from the countdown component, so it can still be hidden after
    // the component is gone.
    if (Countdown* countdown = timer.Get()) _timerObject = &countdown->GetGameObject();
    // No fight runs yet; the flag holds Update back from opening one until _StartDelay clears it
    // after the warm-up.
    BossFight = true;
    Started = false;
    Invoke(&BossFightManager::_StartDelay, WARM_UP_SECONDS);
}

void BossFightManager::OnDestroy() {
    // Cleared only while it still points here, so a newer manager that has already registered
    // keeps its place.
    if (Instance == this) Instance = nullptr;
    if (FightSeam::Current == this) FightSeam::Current = nullptr;
}

void BossFightManager::_StartDelay() {
    clearedChunks = false;
    BossFight = false;
}

void BossFightManager::_Started() { Started = true; }

// Both scores are cut to whole numbers first. With road speed 9, target 100 and last score 500 the
// threshold is 10 * 100 + 500 = 1500, so 1501 opens a fight and 1500.9 does not. The score > 1
// test matters when the target is 0, where a score of 1 would otherwise pass.
bool BossFightManager::ThresholdPassed(float score, float targetScore, float roadSpeed, int lastScore) {
    const int a = static_cast<int>(score);
    const int b = static_cast<int>(targetScore);
    const float over = static_cast<float>(a) - ((roadSpeed + 1.0f) * static_cast<float>(b) + static_cast<float>(lastScore));
    return over > 0 && score > 1;
}

// The crash stops the road, which lowers the threshold: without this a fight would open over the
// revive offer, the catch or the end window.
bool BossFightManager::HeroDownOrRunOver() const {
    if (Player::Instance && Player::Instance->_death) return true;
    const GameManager* manager = gameManager.Get();
    return (manager && manager->GameEnd) || (PoliceZubbo::Instance && PoliceZubbo::Instance->_Lost);
}

float BossFightManager::RoadSpeed() const {
    const ChunkSpawner* spawner = chunkSpawner.Get();
    return spawner ? spawner->movingSpeed : 0;
}

void BossFightManager::Update() {
    const BossFightProcess* process = bossFightProcess.Get();
    if (eng::GameObject* boss = process ? process->Boss_1_Spawned.Get() : nullptr) {
        // Refreshed while the spawned boss exists. _kind keeps the last value after the boss is
        // gone, so the end of the fight can still tell which kind it was.
        type = boss->GetComponent<BossTypeManager>();
        if (const BossTypeManager* kind = type.Get()) _kind = kind->bossType;
        if (!TextCalled) WriteKindName();
    }
    if (const GameManager* manager = gameManager.Get()) gameScore = BossFightScore = manager->_score;

    const bool jetpack = Boost::Instance && Boost::Instance->jetpack;
    // The developer switch drops the target to 0 only while no earlier fight has left a score;
    // later fights use the normal target.
    const float target = DeveloperEarlyFight && lastScoreBoss == 0 ? 0 : BossFightTargetScore;
    if (!BossFight && !jetpack && !HeroDownOrRunOver() && ThresholdPassed(BossFightScore, target, RoadSpeed(), lastScoreBoss)) {
        // Set before anything else, so the next frame cannot open the same fight again.
        BossFight = true;
        _deathCounted = false;
        Invoke(&BossFightManager::_Started, INTRO_SECONDS);
        _StartBossFight();
        if (BossFightProcess* fight = bossFightProcess.Get()) {
            fight->RemoveChunks();
            // Lets the per-frame chunk removal below begin in this same Update, after the first
            // full removal.
            clearedChunks = true;
            if (afterJetpack) fight->RemoveAfterJetpack();
        }
        afterJetpack = false;
    }
    if (BossFight && clearedChunks)
        if (BossFightProcess* fight = bossFightProcess.Get()) fight->RemoveChunkWithoutParticles();
    // A flight blocks a new fight, so it is remembered here until the next fight opens and clears
    // what the flight left.
    if (jetpack) afterJetpack = true;
    WatchDeaths();
    HideWhatTheLossTook();
}

// The final loss destroys the countdown mid-fight; its frozen time and the health bar would
// stay on the end screen.
void BossFightManager::HideWhatTheLossTook() {
    // An empty timer with a remembered object means the countdown was destroyed after Start.
    // Forgetting the object at the end makes this run once.
    if (timer || !_timerObject) return;
    if (eng::GameObject* shown = _timerObject.Get()) shown->SetActive(false);
    if (eng::GameObject* bar = healthBar.Get()) bar->SetActive(false);
    _timerObject = {};
}

void BossFightManager::WriteKindName() {
    const int kind = static_cast<int>(_kind);
    // Skips the label when the kind has not changed and keeps the index inside KIND_KEYS.
    // _kindShown is set only once a label exists, so a missing label is tried again on a later
    // frame.
    if (kind == _kindShown || kind < 0 || kind > 2) return;
    if (eng::Label* label = text.Get()) {
        label->SetLocalizationKey(KIND_KEYS[kind]);
        _kindShown = kind;
    }
}

// A hero brought down by the boss's attacks, counted once per death: also by a projectile still
// flying after the countdown has run out.
void BossFightManager::WatchDeaths() {
    const Player* player = Player::Instance;
    if (!player || !player->_death) {
        // A living hero rearms the count, so a second death after a revive is counted too.
        _deathCounted = false;
        return;
    }
    if (_deathCounted || player->currentDeathType != Player::DeathType::Boss) return;
    _deathCounted = true;
    eng::Tally::Count("bosses.deaths");
}

void BossFightManager::_StartBossFight() {
    if (Boost::Instance) Boost::Instance->StartBossFight();
    if (eng::Animator* banner = animator.Get()) banner->SetTrigger("Start");
    if (BossFightProcess* fight = bossFightProcess.Get()) fight->StartBossFight();
    // Uses the same delay as _Started, so the countdown starts as Started becomes true.
    Invoke(&BossFightManager::_BossFightIntroDelay, INTRO_SECONDS);
}

// The body's gun pose and the blaster model are switched together, so neither shows without the
// other when both are present.
void BossFightManager::SetHeroGun(bool on) {
    if (Movement::Instance)
        if (eng::GameObject* hero = Movement::Instance->Target())
            if (eng::Animator* body = hero->GetComponent<eng::Animator>()) body->SetBool("Gun", on);
    ShowBlasterModel(on);
}

void BossFightManager::_BossFightIntroDelay() {
    // The run's final loss during the intro took the boss and the countdown: nothing to show.
    Countdown* countdown = timer.Get();
    if (!countdown) return;
    // Only a spawner can be hurt: any other kind's bar would flash for the frame until the boss
    // hides it.
    if (eng::GameObject* bar = healthBar.Get()) bar->SetActive(_kind == BossType::Spawner);
    countdown->GetGameObject().SetActive(true);
    countdown->StartTimer();
    if (_kind == BossType::Spawner) SetHeroGun(true);
}

void BossFightManager::_EndBossFight() {
    // A call after the fight has closed stops here, so the reward is not paid twice.
    if (!BossFight) return;
    SetHeroGun(false);
    eng::GameObject* bar = healthBar.Get();
    if (bar) bar->SetActive(false);
    if (eng::GameObject* banner = BossName.Get()) banner->SetActive(false);
    Started = false;

    const bool alive = Player::Instance && !Player::Instance->_death;
    const eng::Slider* health = bar ? bar->GetComponent<eng::Slider>() : nullptr;
    // Surviving is enough against the other kinds, but a spawner must also be at zero health. That
    // is read from the slider, whose object was hidden above but still holds its last value.
    const bool beaten = _kind != BossType::Spawner || (health && health->Value() <= 0);
    if (alive) eng::Tally::Count("bosses.survived");
    if (alive && beaten) {
        if (GameManager* manager = gameManager.Get()) manager->SetCoin(REWARD_COINS, CoinSource::BossFights);
        if (eng::Animator* reward = anim2.Get()) {
            if (eng::Label* label = reward->GetGameObject().GetComponent<eng::Label>()) label->SetLocalizationKey("boss_reward");
            reward->SetTrigger("Start");
        }
        eng::Tally::Count("bosses.paid");
        if (_kind == BossType::Spawner) eng::Tally::Count("bosses.spawner.beaten");
    }
    if (QuestSeam::Current) QuestSeam::Current->OnBossDefeated(static_cast<int>(_kind));
    Invoke(&BossFightManager::ReactivateBossName, NAME_BACK_SECONDS);
    if (BossFightProcess* fight = bossFightProcess.Get()) fight->EndBossFight();
    BossFight = false;
    clearedChunks = false;
    // Taken at the end, so points earned during the fight do not count towards the next one.
    // Ending at 1800.7 stores 1800.
    lastScoreBoss = static_cast<int>(BossFightScore);
}

// Hides the banner and the reward and lowers Started. BossFight, clearedChunks and lastScoreBoss
// keep their values, so this does not replace _EndBossFight.
void BossFightManager::_DeathEnd() {
    if (eng::GameObject* banner = BossName.Get()) banner->SetActive(false);
    if (eng::Animator* reward = anim2.Get()) reward->GetGameObject().SetActive(false);
    Started = false;
}

void BossFightManager::RespawnChunks() {
    // The fight process does the removal when there is one; the scene-wide search is only the
    // fallback.
    if (BossFightProcess* fight = bossFightProcess.Get()) {
        fight->RemoveChunksOnRespawn();
        return;
    }
    if (FindChunks* finder = eng::FindObjectOfType<FindChunks>()) finder->RespawnChunksRemove();
}

void BossFightManager::ReactivateBossName() {
    if (eng::GameObject* banner = BossName.Get()) banner->SetActive(true);
}
