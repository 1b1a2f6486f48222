#include "content/data/ShopData.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "common/CaseFold.h"
#include "platform/services/DataField.h"

namespace content {

namespace {

constexpr std::array<const char*, 12> KIND_NAMES{"glasses", "scarf", "headphones", "chain", "tophat", "bowtie",
                                                 "halo",    "cape",  "horns",      "wings", "antenna", "crown"};

const std::vector<ChipsPackageData>& BuiltInPackages() {
    static const std::vector<ChipsPackageData> packages{{1, 1, 100, "A handful", "Горсть"},
                                                        {2, 2, 200, "A pouch", "Мешочек"},
                                                        {3, 3, 500, "A chest", "Сундук"},
                                                        {5, 5, 1000, "A treasure", "Сокровище"}};
    return packages;
}

} // namespace

std::string AccessoryPicture(int id) { return "accessory_" + std::to_string(id); }

std::vector<AccessoryData> ParseAccessories(const nlohmann::json& json, std::string_view file) {
    std::vector<AccessoryData> out;
    const eng::Field root(&json, "", file);
    const eng::Field list = root.Child("accessories");
    if (!list.IsArray()) {
        list.Warn("expected a list of accessories", "no accessories");
        return out;
    }
    const std::vector<eng::Field> records = list.Elements();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const eng::Field& r = records[i];
        AccessoryData d;
        AccessoryItem& item = d.item;
        // The position is the ID the store saves; a record that says otherwise keeps its place.
        item.ID = static_cast<int>(i);
        if (const int id = r.Child("ID").Integer(0, 1000000, item.ID); id != item.ID)
            r.Child("ID").Warn(std::to_string(id) + " is not its position", std::to_string(i));
        item.hero = r.Child("hero").Integer(0, 1000, 0);
        item.name = r.Child("asset").String("Accessory" + std::to_string(i));
        for (const AccessoryData& other : out)
            if (other.item.name == item.name) {
                r.Child("asset").Warn("\"" + item.name + "\" is taken", item.name + "_" + std::to_string(i));
                item.name += "_" + std::to_string(i);
            }
        item.Name = r.Child("Name").String("Accessory " + std::to_string(i));
        item.RussianName = r.Child("RussianName").String(item.Name);
        item.promo = r.Child("promo").Text("");
        item.icon = AccessoryPicture(item.ID);
        const eng::Field look = r.Child("look");
        d.look.kind = static_cast<AccessoryKind>(look.Child("kind").OneOf(KIND_NAMES, 0));
        d.look.colour = look.Child("colour").Colour(d.look.colour);
        d.look.accent = look.Child("accent").Colour(d.look.accent);
        out.push_back(std::move(d));
    }
    return out;
}

std::vector<Promocode> ParsePromocodes(const nlohmann::json& json, int accessoryCount, std::string_view file) {
    std::vector<Promocode> out;
    const eng::Field root(&json, "", file);
    for (const eng::Field& r : root.Child("promocodes").Elements()) {
        Promocode c;
        c.Key = r.Child("Key").Text("");
        if (c.Key.empty()) {
            r.Child("Key").Note("a code needs a key; skipped");
            continue;
        }
        c.Description = r.Child("Description").Text("");
        c.RussianDescription = r.Child("RussianDescription").Text(c.Description);
        // A code names only what it pays: a reward it leaves out is off, not a damaged field.
        const auto pays = [&r](const char* key) { return r.Has(key) && r.Child(key).Boolean(false); };
        c.OpenSkin = pays("OpenSkin");
        if (c.OpenSkin) c.SkinId = r.Child("SkinId").Text("");
        c.OpenAccessory = pays("OpenAccessory");
        if (c.OpenAccessory) c.AccessoryID = r.Child("AccessoryID").Integer(0, 1000000, 0);
        c.GiveChips = pays("GiveChips");
        if (c.GiveChips) c.ChipsAmount = r.Child("ChipsAmount").Integer(0, 100000000, 0);
        if (c.OpenAccessory && c.AccessoryID >= accessoryCount) {
            r.Child("AccessoryID").Note("there is no accessory " + std::to_string(c.AccessoryID) + "; the code is skipped");
            continue;
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<ChipsPackageData> ParseChipsPackages(const nlohmann::json& json, std::string_view file) {
    const eng::Field root(&json, "", file);
    std::vector<ChipsPackageData> out;
    for (const eng::Field& r : root.Child("packages").Elements()) {
        ChipsPackageData p;
        p.package = r.Child("package").Integer(1, 1000, 1);
        p.videos = r.Child("videos").Integer(1, 1000, 1);
        p.coins = r.Child("coins").Integer(0, 100000000, 100);
        p.Name = r.Child("Name").String("Coins");
        p.RussianName = r.Child("RussianName").String(p.Name);
        out.push_back(std::move(p));
    }
    if (out.empty()) {
        root.Child("packages").Warn("no packages", "the built-in four");
        return BuiltInPackages();
    }
    return out;
}

void AddAccessoryCodes(std::vector<Promocode>& codes, const std::vector<AccessoryData>& accessories) {
    for (const AccessoryData& a : accessories) {
        const AccessoryItem& item = a.item;
        if (item.promo.empty()) continue;
        const auto same = [&item](const Promocode& c) { return CaseFold::EqualsIgnoreCase(c.Key, item.promo); };
        if (std::any_of(codes.begin(), codes.end(), same)) continue;
        Promocode c;
        c.Key = item.promo;
        c.Description = item.Name;
        c.RussianDescription = item.RussianName;
        c.OpenAccessory = true;
        c.AccessoryID = item.ID;
        codes.push_back(std::move(c));
    }
}

ShopCatalogue LoadShopCatalogue(const std::string& directory) {
    ShopCatalogue c;
    const nlohmann::json none = nlohmann::json::object();
    const std::optional<nlohmann::json> accessories = eng::ReadOptionalJsonFile(directory + "/accessories.json", "no accessories");
    const std::optional<nlohmann::json> codes = eng::ReadOptionalJsonFile(directory + "/promocodes.json", "no promo codes");
    const std::optional<nlohmann::json> chips = eng::ReadOptionalJsonFile(directory + "/chips.json", "the built-in packages");
    c.accessories = ParseAccessories(accessories ? *accessories : none);
    c.promocodes = ParsePromocodes(codes ? *codes : none, static_cast<int>(c.accessories.size()));
    AddAccessoryCodes(c.promocodes, c.accessories);
    c.packages = chips ? ParseChipsPackages(*chips) : BuiltInPackages();
    return c;
}

} // namespace content
