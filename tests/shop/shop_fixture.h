#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/game_scenes.h"
#include "heroes/Heroes.h"
#include "heroes/ToiletSkins.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/testing/TestWorld.h"
#include "run/Money.h"

// The menu scene, loaded and past the shop's and the inventory's set-up.
struct MenuWorld : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};

    void SetUp() override {
        tw.LoadScene(content::MENU_SCENE);
        tw.RunSeconds(0.3);
    }
    // Sets the wallet to exactly `coins`.
    void SetCoins(int coins) {
        Money& money = *Money::Instance;
        if (money.Coins() > coins) money.SpendMoney(money.Coins() - coins);
        if (money.Coins() < coins) money.AddMoney(coins - money.Coins());
    }
    // The components of type T on the shown children of a container, in their order.
    template <class T> std::vector<T*> Shown(const char* container) {
        std::vector<T*> out;
        eng::GameObject* parent = tw.Find(container);
        if (!parent) return out;
        for (eng::Transform* t : parent->GetTransform().Children())
            if (t->GetGameObject().ActiveSelf())
                if (T* c = t->GetGameObject().GetComponent<T>()) out.push_back(c);
        return out;
    }
    int ShownCount(const char* container, const char* name) {
        int n = 0;
        if (eng::GameObject* parent = tw.Find(container))
            for (eng::Transform* t : parent->GetTransform().Children())
                n += t->GetGameObject().ActiveSelf() && t->GetGameObject().Name().starts_with(name);
        return n;
    }
    // The integer a fresh start would read back from what the store has committed (-1: none).
    int CommittedInt(const std::string& key) {
        const eng::StoreValue* v = tw.Store().Committed().Find(key);
        return v && v->type == eng::StoreType::Int ? v->i : -1;
    }
    const Hero& HeroAt(int i) { return Heroes::Instance->HeroesList().at(static_cast<std::size_t>(i)); }
    const Toilet& ToiletAt(int i) { return ToiletSkins::Instance->Skins().at(static_cast<std::size_t>(i)); }
};
