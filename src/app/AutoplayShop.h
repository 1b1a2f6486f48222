#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace app {

class Autoplay;

// How the bot spends: the cheapest of everything it can pay as soon as it can; saving for the
// dearest hero not owned (nothing else is bought until every hero is); or nothing at all.
enum class BuyPolicy { Cheapest, SaveForBest, Never };

// Every hero the shop sells is owned (with no shop open, from the catalogue and the save).
bool EveryShopHeroOwned();
// Whether the bot's policy buys hero levels now: always when buying the cheapest, once every
// hero is owned when saving for the best, never when buying nothing.
bool BuysLevels(const Autoplay& bot);

// The bot's visit to the shop between runs, as a player spends a run's coins: it buys every hero
// and toilet it can afford, cheapest first; in the inventory it chooses the newest of them and
// puts on one of the hero's accessories (typing the accessory's own code the first time); once
// it redeems a promo code; and every third visit it watches a video for chips. Then it buys
// booster levels, cheapest first. The policy of its options decides what it buys; in the
// inventory a hero ready for a level it can pay is chosen before the newest, so the hero screen
// of the next visit buys that level.
class ShopTrip {
public:
    // Does this frame's part of the visit; false once the visit is over (then until Restart).
    bool Step(eng::World& world, Autoplay& bot);
    void Restart();
    bool Done() const { return _started && _steps.empty() && _wait == 0; }

private:
    using Act = std::function<bool(eng::World&, Autoplay&)>;
    void Plan();
    // A step, and how often it is tried again (ten frames apart) while it finds nothing to do.
    void Then(Act act, int waitFrames, int tries = 1);
    template <class Card> bool BuyCheapest(eng::World& world, Autoplay& bot);
    // The dearest hero on show, brought into view by dragging the grid; false while it cannot be paid.
    bool BuyBest(eng::World& world, Autoplay& bot, int drags);
    bool BuyBoosterLevel(eng::World& world, Autoplay& bot);
    bool Spends(const Autoplay& bot) const;
    bool Choose(eng::World& world, Autoplay& bot, const std::string& name, int drags);

    struct Planned {
        Act act;
        int waitFrames;
        int tries;
    };
    std::vector<Planned> _steps; // in reverse: the next one is at the back
    bool _started = false;
    int _wait = 0;
    int _visits = 0;
    bool _promoUsed = false;
    bool _saving = false; // this visit keeps its coins for a hero it cannot pay yet
    std::string _newestHero, _newestToilet;
};

} // namespace app
