#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Registry.h"
#include "platform/tweens/Tween.h"
#include "run/CoinLedger.h"

class ChunkSpawner;
class Player;
namespace eng {
class GameObject;
class Label;
}

// The run manager of the game scene: score, run coins, pause, the end of the run and leaving
// the scene.
class GameManager : public eng::Component {
public:
    static inline GameManager* Instance = nullptr;

    eng::Ref<eng::Label> _textCoin;
    eng::Ref<eng::Label> _textScore;
    eng::Ref<ChunkSpawner> _chunkSpawner;
    float speedTextAnim = 0.05f;
    eng::Ref<eng::Label> textMoneyEnd;
    eng::Ref<eng::Label> textScoreEnd;
    eng::Ref<eng::GameObject> _scoreObj;
    eng::Ref<eng::GameObject> _moneyObj;
    eng::Ref<eng::GameObject> _endWin;
    eng::Ref<eng::GameObject> _respWin;
    eng::Ref<eng::GameObject> _pauseWin;
    eng::Ref<eng::GameObject> _pauseTransform;
    int _targetScoreToDropCase = 1000;
    int _coin = 0;
    int _coinBattle = 0;
    int _coinBoss = 0; // the part of _coinBattle the boss fights paid, counted apart in the ledger
    float _score = 0;
    bool GameEnd = false;
    eng::Event<int, int> GameEnded;

    void SetCoin(int count, CoinSource source = CoinSource::Runs);
    void IncreaseScoreMultiplayer(float multiplayer);
    void DecreaseScoreMultiplayer(float multiplayer);
    float ScoreMultiplayer() const { return _scoreMultiplayer; }
    void End();
    void Pause();
    void Continue();
    // A run can be paused unless it has ended, the hero is down (the revive offer and the catch
    // keep the screen) or a rewarded video is up.
    bool CanPause() const;
    bool IsPaused() const;
    void Menu();
    void Restart();
    void Play();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A run that loses the focus comes back paused, for the player to resume it.
    void OnApplicationFocus(bool hasFocus) override;

private:
    eng::Routine CoinCountUp();
    eng::Routine ScoreCountUp();
    eng::Routine LoadAfterTransition(bool resetTimeScale, std::string sceneName);
    int TruncatedScore() const;

    float _scoreMultiplayer = 10;
    eng::Tween _tweener;
    eng::Ref<Player> _player;
};
