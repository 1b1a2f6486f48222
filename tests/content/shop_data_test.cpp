#include <gtest/gtest.h>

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
        EXPECT_EQ(item.ID, static_cast<int>(i));
        EXPECT_FALSE(item.RussianName.empty()) << item.name;
        EXPECT_FALSE(item.promo.empty()) << item.name;
    }
    EXPECT_FALSE(shop.promocodes.empty());
    ASSERT_EQ(shop.packages.size(), 4u);
    EXPECT_EQ(shop.packages[3].package, 5);
    EXPECT_EQ(shop.packages[3].coins, 1000);
}

TEST(ShopData, BadAccessoriesKeepTheirPlaceAndTheirOwnSavedKey) {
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
    const std::vector<Promocode> codes = content::ParsePromocodes(data, 28);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].Key, "GOOD");
    EXPECT_EQ(codes[0].ChipsAmount, 0) << "a negative amount takes its fallback";
    EXPECT_EQ(codes[1].AccessoryID, 3);
}

TEST(ShopData, AFileWithoutPackagesGivesTheBuiltInFour) {
    for (const char* text : {R"({})", R"({"packages": []})", R"({"packages": 3})"}) {
        const std::vector<content::ChipsPackageData> p = content::ParseChipsPackages(json::parse(text));
        ASSERT_EQ(p.size(), 4u) << text;
        EXPECT_EQ(p[1].videos, 2) << text;
        EXPECT_EQ(p[2].coins, 500) << text;
    }
}

} // namespace
