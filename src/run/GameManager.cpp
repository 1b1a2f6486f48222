/*
 * Keeps the score, coins, pause state and ending of one run. Update adds to the score frame by
 * frame and SetCoin collects coins, both into members that End later reads. End announces the
 * result, swaps the windows, pays the wallet and starts the two routines that count the totals up
 * on screen. Pausing works through the time scale, so the ways out of a paused run have to set it
 * back to 1.
 */
#include "run/GameManager.h"

#include <cmath>
#include <string>

#include "ads/AdsHandler.h"
#include "common/AudioController.h"
#include "common/TextFormat.h"
#include "common/TransitionHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/Localization.h"
#include "platform/ui/Widgets.h"
#include "run/ChunkSpawner.h"
#include "run/Money.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"
#include "run/Seams.h"

namespace {

// An unset reference or one whose object is gone is skipped, so a scene may leave windows unwired.
void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const eng::Ref<eng::Label>& label, std::string text) {
    if (eng::Label* l = label.Get()) l->text = std::move(text);
}

// "SCORE: " in the player's language.
std::string ScoreText(int score) {
    eng::Localization* localization = eng::Localization::Current();
    const bool translated = localization && localization->IsInitialized() && localization->HasKey("score_prefix");
    return std::string(translated ? localization->Text("score_prefix") : std::string_view("SCORE: ")) + TextFormat::D6(score);
}

} // namespace

void GameManager::Awake() {
    // A run never starts paused, even if the previous scene was left while paused.
    eng::Time::SetTimeScale(1);
    Instance = this;
    _coin = 0;
    SetText(_textCoin, "0");
}

void GameManager::Start() {
    _player = Player::Instance;
    if (AudioController::Instance) AudioController::Instance->PlayBackgroundMusicPlay();
}

void GameManager::OnDestroy() {
    // A newer manager may already have registered itself; its pointer must survive this one's
    // destruction.
    if (Instance == this) Instance = nullptr;
}

int GameManager::TruncatedScore() const { return static_cast<int>(std::trunc(_score)); }

void GameManager::Update() {
    const Player* player = _player.Get();
    const PoliceZubbo* pursuer = PoliceZubbo::Instance;
    // Scoring waits for the pursuer to start and stops once the player is down; the label below is
    // still refreshed.
    if (player && !player->_death && pursuer && pursuer->wasStart) {
        const ChunkSpawner* spawner = _chunkSpawner.Get();
        const float speed = spawner ? spawner->movingSpeed : 0.0f;
        const float doubled = BoostSeam::Current && BoostSeam::Current->boostCoin ? 2.0f : 1.0f;
        // At speed 9 with the starting multiplier of 10 this is (9 + 1) * 10 = 100 points a
        // second, or 200 under the coin boost. The + 1 keeps the score moving while the road
        // stands still.
        _score += (speed + 1) * eng::Time::DeltaTime() * _scoreMultiplayer * doubled;
    }
    if (eng::Label* label = _textScore.Get()) TextFormat::AssignD6(label->text, TruncatedScore());
}

// Adds count to the totals rather than setting them. Coins from boss fights go into both _coinBoss
// and _coinBattle, so the first stays a part of the second.
void GameManager::SetCoin(int count, CoinSource source) {
    if (source == CoinSource::BossFights) _coinBoss += count;
    _coin += count;
    SetText(_textCoin, std::to_string(_coin));
    _coinBattle += count;
    // Coins picked up in quick succession replay the running punch instead of stacking a second
    // scale tween on the label.
    if (_tweener.IsActive()) {
        _tweener.Restart();
        return;
    }
    if (eng::Label* label = _textCoin.Get())
        _tweener = eng::Tweens::PunchScale(label->GetTransform(), glm::vec3(0.4f), 0.1f, 10, 1);
}

// Bonuses add up rather than multiply: 10 raised by 5 is 15. Whoever raises it must later lower it
// by the same amount.
void GameManager::IncreaseScoreMultiplayer(float multiplayer) { _scoreMultiplayer += multiplayer; }

void GameManager::DecreaseScoreMultiplayer(float multiplayer) { _scoreMultiplayer -= multiplayer; }

void GameManager::End() {
    // Ending twice would pay the run's coins twice.
    if (GameEnd) return;
    const int score = TruncatedScore();
    // Listeners get the result before the wallet is paid and before the end window opens.
    GameEnded.Invoke(score, _coinBattle);
    if (QuestSeam::Current) QuestSeam::Current->OnGameEnded(score, _coinBattle);
    GameEnd = true;
    if (BoostSeam::Current) BoostSeam::Current->End();
    // The end window never opens over a Paused panel.
    SetActive(_pauseWin, false);
    SetActive(_endWin, true);
    // The wallet changes once; the ledger then counts the fights' part apart.
    if (Money::Instance) {
        // With 50 coins, 20 of them from fights, Runs is credited 50 and then 20 move to
        // BossFights, leaving 30.
        Money::Instance->AddMoney(_coinBattle, CoinSource::Runs);
        CoinLedger::Process().Move(CoinSource::Runs, CoinSource::BossFights, _coinBoss);
    }
    if (_score >= static_cast<float>(_targetScoreToDropCase) && CaseSeam::Current)
        CaseSeam::Current->TryToDropCase();
    if (QuestSeam::Current) QuestSeam::Current->OnGamePlay();
    StartRoutine(CoinCountUp());
    StartRoutine(ScoreCountUp());
}

eng::Routine GameManager::CoinCountUp() {
    SetActive(_scoreObj, true);
    SetActive(_moneyObj, true);
    co_await eng::WaitForSeconds{1.3f};
    float i = 0;
    // Each step adds the fraction speedTextAnim of the total and waits as many seconds, so 0.05
    // gives about 20 steps in one second whatever the total. The value must be above zero or the
    // loop would not advance.
    const float delta = speedTextAnim * static_cast<float>(_coinBattle);
    while (i < static_cast<float>(_coinBattle)) {
        SetText(textMoneyEnd, "+" + std::to_string(static_cast<int>(i)));
        i += delta;
        co_await eng::WaitForSeconds{speedTextAnim};
    }
    // The loop shows truncated steps below the total, so the exact figure is written last; with no
    // coins this is the only text, "+0".
    SetText(textMoneyEnd, "+" + std::to_string(_coinBattle));
}

eng::Routine GameManager::ScoreCountUp() {
    // The window opens with its caption: the template's bare zeros would jump once counting starts.
    SetText(textScoreEnd, ScoreText(0));
    co_await eng::WaitForSeconds{1.3f};
    float i = 0;
    const float delta = _score * speedTextAnim;
    while (i < _score) {
        SetText(textScoreEnd, ScoreText(static_cast<int>(i)));
        i += delta;
        co_await eng::WaitForSeconds{speedTextAnim};
    }
    SetText(textScoreEnd, ScoreText(TruncatedScore()));
}

bool GameManager::CanPause() const {
    if (GameEnd) return false;
    if (Player::Instance && Player::Instance->_death) return false;
    if (const eng::GameObject* revive = _respWin.Get(); revive && revive->ActiveInHierarchy()) return false;
    return !(AdsHandler::Instance && AdsHandler::Instance->VideoShowing());
}

// The window itself is the pause state, so there is no separate flag to keep in step with it.
bool GameManager::IsPaused() const {
    const eng::GameObject* window = _pauseWin.Get();
    return window && window->ActiveInHierarchy();
}

void GameManager::Pause() {
    // Pausing under the revive offer would stack the two windows and leave a Paused panel behind.
    if (!CanPause()) return;
    eng::Time::SetTimeScale(0);
    SetActive(_pauseWin, true);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    // Regaining the focus does nothing here; the run stays paused until Continue.
    if (!hasFocus && !IsPaused()) Pause();
}

void GameManager::Continue() {
    eng::Time::SetTimeScale(1);
    SetActive(_pauseWin, false);
}

void GameManager::Menu() { StartRoutine(LoadAfterTransition(true, "Menu")); }

void GameManager::Restart() { StartRoutine(LoadAfterTransition(true, "Game")); }

void GameManager::Play() { StartRoutine(LoadAfterTransition(false, eng::World::Current().ActiveScene().Name())); }

// sceneName is taken by value because the routine outlives its caller while the transition plays.
// The time scale is restored first, so a run left from the pause window does not carry a stopped
// clock into the transition.
eng::Routine GameManager::LoadAfterTransition(bool resetTimeScale, std::string sceneName) {
    if (resetTimeScale) eng::Time::SetTimeScale(1);
    if (TransitionHandler::Instance) co_await TransitionHandler::Instance->ShowTransition();
    eng::World::Current().LoadScene(sceneName);
}
