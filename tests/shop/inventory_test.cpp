/*
 * Tests the inventory window and the accessories that belong to it, on a loaded menu from the
 * shared fixture. Ownership and choices are put into the saves by key or bought through the
 * manager, a button or card is pressed, and then the cards, the model on the stage, the accessory
 * holders and the saves are compared. The fixtures build on each other: one finds the Inventory,
 * the next goes on from it to the accessories manager. Many cases depend on a refresh at a certain
 * point, such as reopening the window or running a frame, so the order of steps matters.
 */
#include "shop_fixture.h"

#include "heroes/DescriptionController.h"
#include "heroes/UpgradeController.h"
#include "platform/ui/Widgets.h"
#include "shell/Menu.h"
#include "shop/AccesoryCharacter.h"
#include "shop/AccessoriesManager.h"
#include "shop/AccessoryItem.h"
#include "shop/Inventory.h"
#include "shop/InventoryItemUI.h"
#include "shop/PromocodeHandler.h"

namespace {

struct InventoryView : MenuWorld {
    Inventory* inventory = nullptr;
    void SetUp() override {
        MenuWorld::SetUp();
        inventory = tw.Get<Inventory>("InventoryController");
        ASSERT_NE(inventory, nullptr);
    }
    std::vector<InventoryItemUI*> Cards() { return Shown<InventoryItemUI>("InventoryCards"); }
    int Models(const char* name) {
        int n = 0;
        // Hidden models count, models already marked for destruction do not. So a replaced model
        // is out of the count at once, while a hero hidden behind a toilet is still in it.
        tw.GetWorld().ForEachObject([&](eng::GameObject& o) { n += o.Name() == name && !o.IsDestroyPending(); });
        return n;
    }
};

TEST_F(InventoryView, TheFirstOpeningShowsTheDefaultHerosCardSelected) {
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    const std::vector<InventoryItemUI*> cards = Cards();
    ASSERT_EQ(cards.size(), 1u) << "set up before the menu's first call";
    EXPECT_EQ(cards[0]->Hero()->Index, 0);
    EXPECT_TRUE(cards[0]->IsSelected());
    EXPECT_EQ(inventory->_inventoryItemSelected.Get(), cards[0]);
    EXPECT_EQ(inventory->_currentHero->Name(), "MenuHero");
}

TEST_F(InventoryView, ReopeningWithoutANewItemKeepsTheCardsAndAHeroBoughtMeanwhileIsListedNextTime) {
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    InventoryItemUI* first = Cards().front();
    ASSERT_TRUE(tw.PressButton("InventoryClose"));
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    ASSERT_EQ(Cards().size(), 1u);
    // The same address means that the card was kept, not rebuilt.
    EXPECT_EQ(Cards().front(), first);
    // A hero granted elsewhere (the daily bonus's hero 8) shows up, in catalogue order.
    eng::Prefs::SetInt("Skin" + HeroAt(8).Name, 1);
    // Hero 3 is saved after hero 8, yet 0, 3, 8 is expected: the order does not come from the
    // writes. Nothing tells the inventory about them either, so it must look again when it is
    // reopened.
    eng::Prefs::SetInt("Skin" + HeroAt(3).Name, 1);
    ASSERT_TRUE(tw.PressButton("InventoryClose"));
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    std::vector<int> indexes;
    for (InventoryItemUI* c : Cards()) indexes.push_back(c->Hero()->Index);
    EXPECT_EQ(indexes, (std::vector<int>{0, 3, 8}));
}

TEST_F(InventoryView, ChoosingAHeroSavesItReplacesTheModelAndRefreshesTheHeroPanels) {
    eng::Prefs::SetInt("Skin" + HeroAt(4).Name, 1);
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    ASSERT_EQ(Cards().size(), 2u);
    eng::GameObject* oldModel = inventory->_currentHero.Get();
    // Cards follow the catalogue, so with heroes 0 and 4 owned the second card is hero 4.
    Cards()[1]->OnSelect();
    EXPECT_EQ(eng::Prefs::GetInt("CurrentHero"), 4);
    tw.RunFrames(1);
    EXPECT_EQ(Models("MenuHero"), 1) << "the previous model went";
    EXPECT_NE(inventory->_currentHero.Get(), oldModel);
    EXPECT_FALSE(Cards()[0]->IsSelected());
    EXPECT_TRUE(Cards()[1]->IsSelected());
    EXPECT_EQ(inventory->_descriptionController->heroIndex, 4);
    EXPECT_EQ(inventory->upgradeController->currentHero->Index, 4);
    // The accessory holders now show hero 4's pair.
    const _AccessoriesManager* m = inventory->acsmanager.Get();
    EXPECT_EQ(m->holder1->item->ID, 8);
    EXPECT_EQ(m->holder2->item->ID, 9);
    EXPECT_EQ(m->currentId, 4);
}

TEST_F(InventoryView, TheToiletTabShowsTheToiletOnTheStageAndClosingBringsTheHeroBack) {
    eng::Prefs::SetInt("Toilet" + ToiletAt(2).Name, 1);
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    ASSERT_TRUE(tw.PressButton("InventoryToiletsTab"));
    ASSERT_EQ(Cards().size(), 2u);
    EXPECT_EQ(Cards()[0]->Toilet()->Index, 0);
    EXPECT_TRUE(Cards()[0]->IsSelected());
    EXPECT_EQ(Models("MenuToilet"), 1);
    EXPECT_FALSE(inventory->_currentHero->ActiveSelf()) << "the toilet stands in the hero's place";
    Cards()[1]->OnSelect();
    EXPECT_EQ(eng::Prefs::GetInt("CurrentToilet"), 2);
    EXPECT_EQ(ToiletSkins::Instance->CurrentToilet().Index, 2);
    ASSERT_TRUE(tw.PressButton("InventoryClose"));
    tw.RunFrames(1);
    EXPECT_EQ(Models("MenuToilet"), 0);
    // The hero was only hidden, so closing has to remove the toilet's model and switch the hero's
    // back on.
    EXPECT_TRUE(inventory->_currentHero->ActiveSelf());
}

// The menu reopens the inventory with UpdateInventory alone; the cards come back from the shelf.
TEST_F(InventoryView, ReopenedAfterTheToiletTabTheHeroTabIsTheActiveOneWithOnlyTheCurrentCardMarked) {
    // Hero 1 is made the choice and the window is then closed on the toilet tab, so both the open
    // tab and the marked card have to be set afresh when it comes back.
    eng::Prefs::SetInt("Skin" + HeroAt(1).Name, 1);
    eng::Prefs::SetInt("Toilet" + ToiletAt(2).Name, 1);
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    Cards()[1]->OnSelect();
    ASSERT_TRUE(tw.PressButton("InventoryToiletsTab"));
    ASSERT_TRUE(tw.PressButton("InventoryClose"));
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    const std::vector<InventoryItemUI*> cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    ASSERT_NE(cards[0]->Hero(), nullptr) << "the hero tab";
    // In _colorsButton, entry 1 is the open tab's colour and entry 0 the other's.
    EXPECT_EQ(inventory->_skinsButton->color, inventory->_colorsButton[1]);
    EXPECT_EQ(inventory->_toiletsButton->color, inventory->_colorsButton[0]);
    EXPECT_FALSE(cards[0]->IsSelected());
    // The sprite is checked beside IsSelected, because a card used again could keep its old
    // picture while its state is right.
    EXPECT_EQ(cards[0]->_backgroundImage->sprite, cards[0]->_spriteUnselected) << "no mark left from the card's last showing";
    EXPECT_TRUE(cards[1]->IsSelected());
    EXPECT_EQ(cards[1]->_backgroundImage->sprite, cards[1]->_spriteSelected);
    // And the other way round: the toilet tab marks only the current toilet.
    ASSERT_TRUE(tw.PressButton("InventoryToiletsTab"));
    EXPECT_EQ(inventory->_toiletsButton->color, inventory->_colorsButton[1]);
    int marked = 0;
    for (InventoryItemUI* c : Cards()) marked += c->_backgroundImage->sprite == c->_spriteSelected;
    EXPECT_EQ(marked, 1);
}

struct Accessories : InventoryView {
    _AccessoriesManager* manager = nullptr;
    void SetUp() override {
        InventoryView::SetUp();
        manager = inventory->acsmanager.Get();
        ASSERT_NE(manager, nullptr);
    }
    // Asked for each time, because choosing a hero replaces the model and its component with it.
    AccesoryCharacter* Wearer() { return inventory->_currentHero->GetComponent<AccesoryCharacter>(); }
};

TEST_F(Accessories, OwnedItemsReadTheSoundPartsAndLogTheRest) {
    // A part that is no number is skipped and a repeated ID is kept once, in the order of first
    // appearance: 7,7,2 gives 7 and 2. A space before the 4 spoils that part. 99 stays in
    // ownedItems although the catalogue has no such item, so 1,,99 gives two IDs but one item.
    const struct {
        const char* saved;
        std::vector<int> owned;
        std::size_t items; // of those, the ones the catalogue has
    } CASES[] = {{"3,x,5", {3, 5}, 2}, {"", {}, 0}, {"7,7,2", {7, 2}, 2}, {"1,,99", {1, 99}, 1}, {" 4", {}, 0}};
    for (const auto& c : CASES) {
        eng::Prefs::SetString("OwnedItems", c.saved);
        manager->LoadOwnedItems();
        EXPECT_EQ(manager->ownedItems, c.owned) << c.saved;
        EXPECT_EQ(manager->OwnedAccessoryItems.size(), c.items) << c.saved;
    }
}

// A worn flag reads 0 when none is saved, for what it says when saved as another type, and as
// unreadable (the model left as it is) for anything else, each damaged one with a log line.
TEST_F(Accessories, WornFlagsReadSoundlyAndDamagedOnesSaySo) {
    // Each row saves its flag in its own way and names the value to be read and whether a log line
    // is due. The text 1 is still read as 1 but logged for its type; the number 5 says neither
    // worn nor not worn, so it reads as UNREADABLE.
    const struct {
        const char* name;
        void (*save)(std::string_view key);
        int read;
        bool logged;
    } CASES[] = {
        {"none", [](std::string_view) {}, 0, false},
        {"worn", [](std::string_view k) { eng::Prefs::SetInt(k, 1); }, 1, false},
        {"five", [](std::string_view k) { eng::Prefs::SetInt(k, 5); }, AccesoryProp::UNREADABLE, true},
        {"text one", [](std::string_view k) { eng::Prefs::SetString(k, "1"); }, 1, true},
        {"text word", [](std::string_view k) { eng::Prefs::SetString(k, "yes"); }, AccesoryProp::UNREADABLE, true},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        // A key for each case keeps one row's value from reaching the next, and the cleared log
        // holds only this row's lines.
        const std::string key = std::string("WornTest_") + c.name;
        tw.GetLog().Clear();
        c.save(key);
        EXPECT_EQ(AccesoryProp::ReadWorn(key), c.read);
        EXPECT_EQ(tw.GetLog().Contains(key), c.logged);
    }
    // On the holder: a damaged flag leaves its mark and the manager's flag as they were.
    manager->BuyItem(0);
    eng::Prefs::SetInt(manager->Accessories[0]->name, 1);
    manager->holder1->item = manager->Accessories[0];
    manager->holder1->UpdateItems();
    ASSERT_TRUE(manager->on);
    // 5 must not be taken for not worn: the mark is on at this point, and UpdateItems has to leave
    // it and the manager's flag alone.
    eng::Prefs::SetInt(manager->Accessories[0]->name, 5);
    manager->holder1->UpdateItems();
    EXPECT_TRUE(manager->on);
    EXPECT_TRUE(manager->holder1->Selected->ActiveSelf());
}

// "OwnedItems" kept as a number is the one accessory it names, stored back as text, so the next
// purchase adds to it instead of writing over it.
TEST_F(Accessories, OwnedItemsKeptAsANumberKeepsThatAccessory) {
    const struct {
        const char* name;
        void (*save)();
        std::vector<int> owned;
        std::string storedBack;
    } CASES[] = {
        {"int", [] { eng::Prefs::SetInt("OwnedItems", 5); }, {5}, "5"},
        {"float", [] { eng::Prefs::SetFloat("OwnedItems", 3.0f); }, {3}, "3"},
        {"negative", [] { eng::Prefs::SetInt("OwnedItems", -2); }, {}, ""},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        eng::Prefs::DeleteKey("OwnedItems");
        tw.GetLog().Clear();
        c.save();
        manager->LoadOwnedItems();
        EXPECT_EQ(manager->ownedItems, c.owned);
        // The default "none" tells a missing key from one stored as empty text, which is what the
        // negative number becomes.
        EXPECT_EQ(eng::Prefs::GetString("OwnedItems", "none"), c.storedBack);
        EXPECT_TRUE(tw.GetLog().Contains("\"OwnedItems\" is not text"));
    }
    eng::Prefs::DeleteKey("OwnedItems");
    // The load keeps 5 and stores it as text, so buying 1 gives 5,1 and not just 1.
    eng::Prefs::SetInt("OwnedItems", 5);
    manager->LoadOwnedItems();
    manager->BuyItem(1);
    EXPECT_EQ(eng::Prefs::GetString("OwnedItems"), "5,1");
}

TEST_F(Accessories, BuyingAnItemSavesTheSetFlushesAndASecondBuyChangesNothing) {
    const int flushes = tw.Store().FlushCount();
    manager->BuyItem(4);
    manager->BuyItem(1);
    // The list keeps the order of buying, and each of the two purchases is flushed on its own.
    EXPECT_EQ(eng::Prefs::GetString("OwnedItems"), "4,1");
    EXPECT_EQ(tw.Store().FlushCount(), flushes + 2);
    manager->BuyItem(4);
    EXPECT_EQ(eng::Prefs::GetString("OwnedItems"), "4,1");
    EXPECT_EQ(manager->OwnedAccessoryItems.size(), 2u);
}

TEST_F(Accessories, HoldersFollowTheHeroAndHeroEightKeepsThePreviousPair) {
    // The rows run on one manager and their order matters: hero 8 comes right after hero 9, so 16
    // and 17 are the pair it has to keep. The IDs are not always twice the hero's index: 3 gives 6
    // and 7, but 9 gives 16 and 17.
    const struct {
        int hero;
        int first, second;
    } CASES[] = {{0, 0, 1}, {3, 6, 7}, {9, 16, 17}, {8, 16, 17}, {13, 26, 27}, {14, 26, 27}};
    for (const auto& c : CASES) {
        eng::Prefs::SetInt("CurrentHero", c.hero);
        manager->UpdateAccessoryHolders();
        EXPECT_EQ(manager->holder1->item->ID, c.first) << c.hero;
        EXPECT_EQ(manager->holder2->item->ID, c.second) << c.hero;
    }
}

TEST_F(Accessories, PressingAWornHolderTakesItOffAndPressingAgainPutsItBackOnTheMenuHero) {
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    tw.RunFrames(1);
    EXPECT_FALSE(tw.Find("AccessoryHolder1")->ActiveSelf()) << "a holder shows only an owned accessory";
    EXPECT_TRUE(tw.Find("AccessoryHolder1Locked")->ActiveSelf());
    manager->BuyItem(0);
    tw.RunFrames(1);
    ASSERT_TRUE(tw.Find("AccessoryHolder1")->ActiveSelf());
    // prop1 is the model for holder 1's accessory. The presses below take it from off to on, off
    // and on again; after the first two, the model, the holder's mark and the saved flag are all
    // compared, since they have to change together.
    eng::GameObject* model = Wearer()->prop1.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->ActiveSelf()) << "not worn yet";
    ASSERT_TRUE(tw.PressButton("AccessoryHolder1"));
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_TRUE(manager->holder1->Selected->ActiveSelf());
    EXPECT_EQ(eng::Prefs::GetInt(manager->Accessories[0]->name), 1);
    ASSERT_TRUE(tw.PressButton("AccessoryHolder1"));
    EXPECT_FALSE(model->ActiveSelf());
    EXPECT_FALSE(manager->holder1->Selected->ActiveSelf());
    EXPECT_EQ(eng::Prefs::GetInt(manager->Accessories[0]->name), 0);
    ASSERT_TRUE(tw.PressButton("AccessoryHolder1"));
    EXPECT_TRUE(model->ActiveSelf());
    // Holder 2's accessory is not owned: its press changes nothing.
    manager->EquipItem2(1, nullptr);
    // The manager was called directly, past the holder's button, so the refusal has to come from
    // behind the button.
    EXPECT_FALSE(Wearer()->prop2->ActiveSelf());
}

// The wearer is looked for only when objects changed; it must still be found whenever it shows,
// however many frames went by without one.
TEST_F(Accessories, TheWearerIsFoundAgainWhenTheMenuHeroShowsAgainOrAnotherComes) {
    tw.RunFrames(1);
    ASSERT_EQ(manager->player.Get(), Wearer());
    // Five frames without a wearer must leave player empty rather than pointing at the hidden one,
    // and must not end the search for good.
    inventory->_currentHero->SetActive(false);
    tw.RunFrames(5);
    EXPECT_EQ(manager->player.Get(), nullptr) << "no wearer is shown";
    inventory->_currentHero->SetActive(true);
    tw.RunFrames(1);
    EXPECT_EQ(manager->player.Get(), Wearer());

    inventory->_currentHero->SetActive(false);
    tw.RunFrames(3);
    // An object without the component comes first, and several frames pass with nothing to find.
    // Adding the component afterwards must start a search too, though no object is created or
    // shown at that moment.
    eng::GameObject& stranger = tw.GetWorld().CreateObject("Stranger");
    tw.RunFrames(3);
    EXPECT_EQ(manager->player.Get(), nullptr);
    AccesoryCharacter& other = stranger.AddComponent<AccesoryCharacter>();
    tw.RunFrames(1);
    EXPECT_EQ(manager->player.Get(), &other) << "a wearer added to an object already shown";
}

TEST_F(Accessories, AWornAccessoryIsWornByTheRunHeroToo) {
    manager->BuyItem(0);
    manager->EquipItem1(0, nullptr);
    tw.LoadScene(content::GAME_SCENE);
    tw.RunFrames(2);
    int worn = 0, hidden = 0;
    // Accessory models under an Inventory are left out, so that only the run hero's two are
    // counted: accessory 0 worn, the other hidden.
    tw.GetWorld().ForEachObject([&](eng::GameObject& o) {
        const AccesoryProp* prop = o.GetComponent<AccesoryProp>();
        if (!prop || o.GetComponentInParent<Inventory>()) return;
        (o.ActiveSelf() ? worn : hidden) += 1;
        if (o.ActiveSelf()) {
            EXPECT_EQ(prop->item->ID, 0);
        }
    });
    EXPECT_EQ(worn, 1);
    EXPECT_EQ(hidden, 1) << "the hero's other accessory stays off";
}

TEST_F(Accessories, TheAccessorysOwnCodeUnlocksAndWearsItInAnyCase) {
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    tw.RunFrames(1);
    ASSERT_TRUE(tw.PressButton("AccessoryHolder1Locked"));
    ASSERT_TRUE(tw.Find("AccessoryCodeWindow")->ActiveSelf());
    const AccessoryItem& item = *manager->Accessories[0];
    ASSERT_FALSE(item.promo.empty());
    std::string lower = item.promo;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    ASSERT_TRUE(tw.TypeInto("AccessoryCodeField", lower));
    ASSERT_TRUE(tw.PressButton("AccessoryCodeOk"));
    EXPECT_TRUE(manager->Owns(0));
    EXPECT_EQ(eng::Prefs::GetInt(item.name), 1);
    EXPECT_FALSE(tw.Find("AccessoryCodeWindow")->ActiveSelf());
    EXPECT_EQ(tw.Get<eng::InputField>("AccessoryCodeField")->Text(), "");
}

// Typed into its own window, an accessory's code does what its holder's press does: it puts an
// owned accessory on or takes it off, and unlocks nothing. The window clears and hides either way.
TEST_F(Accessories, TheAccessorysOwnCodeOnlyTogglesAnOwnedAccessory) {
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    tw.RunFrames(1);
    AccesoryPromocode* window = tw.Get<AccesoryPromocode>("AccessoryCodeWindow");
    ASSERT_NE(window, nullptr);
    const AccessoryItem& item = *manager->Accessories[0];
    std::string lower = item.promo;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const struct {
        const char* name;
        bool owned;
        int wornBefore;
        std::string typed;
        int wornAfter;
    } CASES[] = {{"not owned", false, 0, item.promo, 0},
                 {"owned, off", true, 0, lower, 1},
                 {"owned, on", true, 1, item.promo, 0},
                 {"another code", true, 0, "NOPE", 0}};
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        // Ownership is put straight into the manager's list and the worn flag into the saves;
        // UpdateItems then brings the holder in line before the code is checked.
        manager->ownedItems.clear();
        if (c.owned) manager->ownedItems.push_back(0);
        eng::Prefs::SetInt(item.name, c.wornBefore);
        manager->holder1->UpdateItems();
        window->SetItem(&item, manager->holder1.Get());
        window->GetGameObject().SetActive(true);
        window->_inputField->SetText(c.typed);
        // Called directly, not through the OK button as in the test above. There the press ended
        // with the item owned; here the right code leaves it unowned, so the unlocking is not this
        // method's work.
        window->CheckPromo();
        EXPECT_EQ(manager->Owns(0), c.owned);
        EXPECT_EQ(eng::Prefs::GetInt(item.name), c.wornAfter);
        EXPECT_EQ(window->_inputField->Text(), "");
        EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    }
}

} // namespace
