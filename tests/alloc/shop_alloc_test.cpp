/*
 * Checks that pressing through tabs already visited once takes no heap: each test opens its panel
 * from the menu, goes round the tabs uncounted, then counts allocations over a second round.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace {

// The shop and the inventory open warm; switching their tabs rebuilds the cards from the shelf.
struct WarmShop : ::testing::Test, alloc_test::GameWorld {
    void Press(const char* name) {
        eng::GameObject* o = world.Find(name);
        // A failed assertion leaves only this helper, so the calling test carries on.
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->GetComponent<eng::Button>()->Click()) << name;
    }
    void Switch(std::initializer_list<const char*> tabs) {
        for (const char* tab : tabs) {
            Press(tab);
            // These frames fall inside the counted stretch too: four tabs make 20 counted frames.
            Frames(5);
        }
    }
    void SetUp() override {
        world.LoadSceneNow(content::MENU_SCENE);
        Frames(5);
        Press("NoticeOk");
        Frames(20);
    }
};

TEST_F(WarmShop, SwitchingTheShopsTabsAgainAllocatesNothing) {
    Press("ShopButton");
    Frames(20);
    Switch({"ShopToiletsTab", "ShopBoostersTab", "ShopHeroesTab"});
    // The uncounted round ends on the heroes tab, so every counted press changes tab.
    EXPECT_EQ(alloc_test::Counted([&] { Switch({"ShopToiletsTab", "ShopBoostersTab", "ShopHeroesTab", "ShopToiletsTab"}); }), 0u);
}

TEST_F(WarmShop, SwitchingTheInventorysTabsAgainAllocatesNothing) {
    Press("InventoryButton");
    Frames(20);
    Switch({"InventoryToiletsTab", "InventoryHeroesTab", "InventoryToiletsTab", "InventoryHeroesTab"});
    EXPECT_EQ(alloc_test::Counted([&] { Switch({"InventoryToiletsTab", "InventoryHeroesTab"}); }), 0u);
}

} // namespace
