/*
 * Checks the shop's data from two sides: the shipped catalogue read through content::Data(), and
 * small hand-written inputs given to the parsing functions and to AddAccessoryCodes. The tests
 * share no state of their own. What ties the cases together is an accessory's position in its
 * list: it serves as the accessory's ID, and a promo code names that ID to unlock it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/data/Data.h"
#include "content/data/ShopData.h"

namespace {

using nlohmann::json;

TEST(ShopData, TheShippedCataloguesHoldEveryAccessoryCodeAndPackage) {
    const content::ShopCatalogue& shop = content::Data().shop;
    ASSERT_GE(shop.accessories.size(), 28u) << "ids 0 to 27 are the holders' entries";
    for (std::size_t i = 0; i < shop.accessories.size(); ++i) {
        const AccessoryItem& item = shop.accessories[i].item;
        // The index is the ID, so inserting or reordering shipped accessories fails here.
        EXPECT_EQ(item.ID, static_cast<int>(i));
        EXPECT_FALSE(item.RussianName.empty()) << item.name;
        EXPECT_FALSE(item.promo.empty()) << item.name;
    }
    EXPECT_FALSE(shop.promocodes.empty());
    // An assertion rather than an expectation, because index 3 is read next.
    ASSERT_EQ(shop.packages.size(), 4u);
    EXPECT_EQ(shop.packages[3].package, 5);
    EXPECT_EQ(shop.packages[3].coins, 1000);
}

// Accessories are unlocked only by codes of the promo table, so each accessory's own code is one.
TEST(ShopData, EachAccessorysOwnCodeIsACodeOfThePromoTableUnlockingIt) {
    std::vector<content::AccessoryData> accessories(4);
    const char* promos[] = {"CAP-0", "", "shades", "HAT-3"};
    for (int i = 0; i < 4; ++i) {
        accessories[static_cast<std::size_t>(i)].item.ID = i;
        accessories[static_cast<std::size_t>(i)].item.promo = promos[i];
    }
    Promocode hat;
    hat.Key = "hat-3";
    hat.GiveChips = true;
    hat.ChipsAmount = 10;
    std::vector<Promocode> codes{hat};
    // The list starts with hat-3 and grows in accessory order: CAP-0 for ID 0, nothing for the
    // empty promo of ID 1, shades for ID 2. HAT-3 differs from hat-3 only in case, so it adds
    // nothing and the count ends at 3.
    content::AddAccessoryCodes(codes, accessories);
    ASSERT_EQ(codes.size(), 3u) << "no code for an accessory without one, none twice for a key the table has in any case";
    EXPECT_FALSE(codes[0].OpenAccessory) << "the table's own code stands as written";
    EXPECT_EQ(codes[1].Key, "CAP-0");
    EXPECT_TRUE(codes[1].OpenAccessory);
    EXPECT_EQ(codes[1].AccessoryID, 0);
    EXPECT_FALSE(codes[1].GiveChips);
    EXPECT_EQ(codes[2].Key, "shades");
    EXPECT_EQ(codes[2].AccessoryID, 2);

    // The shipped table unlocks every accessory.
    const content::ShopCatalogue& shop = content::Data().shop;
    for (const content::AccessoryData& a : shop.accessories) {
        const auto unlocks = [&a](const Promocode& c) { return c.OpenAccessory && c.AccessoryID == a.item.ID; };
        EXPECT_TRUE(std::any_of(shop.promocodes.begin(), shop.promocodes.end(), unlocks)) << a.item.name;
    }
}

TEST(ShopData, BadAccessoriesKeepTheirPlaceAndTheirOwnSavedKey) {
    // Record 1 has an ID that disagrees with its position, text for its hero, no Name, and a look
    // kind that falls back to glasses. Record 2 is not even an object, yet it still takes a slot.
    const json data = json::parse(R"({"accessories": [
        {"ID": 0, "hero": 1, "asset": "Cap", "Name": "Cap", "look": {"kind": "halo"}},
        {"ID": 7, "hero": "two", "asset": "Cap", "look": {"kind": "jetpack", "colour": [2, 0, 0]}},
        "not a record"]})");
    const std::vector<content::AccessoryData> a = content::ParseAccessories(data);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].look.kind, content::AccessoryKind::Halo);
    EXPECT_EQ(a[1].item.ID, 1) << "the position is the saved ID";
    EXPECT_EQ(a[1].item.hero, 0);
    EXPECT_NE(a[1].item.name, "Cap") << "two accessories never share a worn key";
    EXPECT_EQ(a[1].look.kind, content::AccessoryKind::Glasses);
    EXPECT_EQ(a[2].item.ID, 2);
    EXPECT_EQ(a[1].item.icon, content::AccessoryPicture(1));
}

TEST(ShopData, CodesWithoutAKeyOrWithAMissingAccessoryAreSkipped) {
    const json data = json::parse(R"({"promocodes": [
        {"Key": "", "GiveChips": true, "ChipsAmount": 10},
        {"Key": "GOOD", "GiveChips": true, "ChipsAmount": -5},
        {"Key": "GONE", "OpenAccessory": true, "AccessoryID": 40},
        {"Key": "HAT", "OpenAccessory": true, "AccessoryID": 3}]})");
    // With 28 accessories, ID 40 is out of range and drops its code, while 3 is kept.
    const std::vector<Promocode> codes = content::ParsePromocodes(data, 28);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].Key, "GOOD");
    EXPECT_EQ(codes[0].ChipsAmount, 0) << "a negative amount takes its fallback";
    EXPECT_EQ(codes[1].AccessoryID, 3);
}

TEST(ShopData, AFileWithoutPackagesGivesTheBuiltInFour) {
    // A missing key, an empty list and a value of the wrong type all end in the same fallback.
    for (const char* text : {R"({})", R"({"packages": []})", R"({"packages": 3})"}) {
        const std::vector<content::ChipsPackageData> p = content::ParseChipsPackages(json::parse(text));
        ASSERT_EQ(p.size(), 4u) << text;
        EXPECT_EQ(p[1].videos, 2) << text;
        EXPECT_EQ(p[2].coins, 500) << text;
    }
}

} // namespace
