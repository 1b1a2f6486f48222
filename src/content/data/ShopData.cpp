#include "content/data/ShopData.h"

#include <array>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "content/data/JsonReader.h"
#include "platform/services/Log.h"

namespace content {

namespace {

constexpr std::array<std::pair<const char*, AccessoryKind>, 12> KINDS{{{"glasses", AccessoryKind::Glasses},
                                                                      {"scarf", AccessoryKind::Scarf},
                                                                      {"headphones", AccessoryKind::Headphones},
                                                                      {"chain", AccessoryKind::Chain},
                                                                      {"tophat", AccessoryKind::TopHat},
                                                                      {"bowtie", AccessoryKind::BowTie},
                                                                      {"halo", AccessoryKind::Halo},
                                                                      {"cape", AccessoryKind::Cape},
                                                                      {"horns", AccessoryKind::Horns},
                                                                      {"wings", AccessoryKind::Wings},
                                                                      {"antenna", AccessoryKind::Antenna},
                                                                      {"crown", AccessoryKind::Crown}}};

void Warn(const std::string& message) { eng::Debug::LogWarning(message); }

// The field's value, or the fallback with a log line naming file and field.
template <class T, class Read> T Field(const JsonReader& record, const char* key, T fallback, Read read) {
    if (!record.Has(key)) return fallback;
    try {
        return read(record.Child(key));
    } catch (const DataError& e) {
        Warn(std::string(e.what()) + "; using the default");
        return fallback;
    }
}

AccessoryKind ParseKind(const JsonReader& r) {
    const std::string text = r.String();
    for (const auto& [name, kind] : KINDS)
        if (text == name) return kind;
    r.Fail("unknown accessory kind \"" + text + "\"");
}

} // namespace

std::string AccessoryPicture(int id) { return "accessory_" + std::to_string(id); }

std::vector<AccessoryData> ParseAccessories(const nlohmann::json& json, std::string_view file) {
    std::vector<AccessoryData> out;
    const JsonReader root(json, std::string(file), "");
    if (!root.Has("accessories")) {
        Warn(std::string(file) + ": no \"accessories\" list; the game has no accessories");
        return out;
    }
    std::vector<JsonReader> records;
    try {
        records = root.Child("accessories").Elements();
    } catch (const DataError& e) {
        Warn(e.what());
        return out;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const JsonReader& r = records[i];
        AccessoryData d;
        AccessoryItem& item = d.item;
        // The position is the ID the store saves; a record that says otherwise keeps its place.
        item.ID = static_cast<int>(i);
        if (const int id = Field(r, "ID", item.ID, [](const JsonReader& v) { return v.Integer(0, 1000000); }); id != item.ID)
            Warn(r.Where() + ".ID: " + std::to_string(id) + " is not its position " + std::to_string(i) + "; using the position");
        item.hero = Field(r, "hero", 0, [](const JsonReader& v) { return v.Integer(0, 1000); });
        item.name = Field(r, "asset", "Accessory" + std::to_string(i), [](const JsonReader& v) { return v.String(); });
        for (const AccessoryData& other : out)
            if (other.item.name == item.name) {
                Warn(r.Where() + ".asset: \"" + item.name + "\" is taken; renamed");
                item.name += "_" + std::to_string(i);
            }
        item.Name = Field(r, "Name", "Accessory " + std::to_string(i), [](const JsonReader& v) { return v.String(); });
        item.RussianName = Field(r, "RussianName", item.Name, [](const JsonReader& v) { return v.String(); });
        item.promo = Field(r, "promo", std::string(), [](const JsonReader& v) { return v.Text(); });
        item.icon = AccessoryPicture(item.ID);
        if (r.Has("look")) {
            const JsonReader look = r.Child("look");
            d.look.kind = Field(look, "kind", d.look.kind, ParseKind);
            d.look.colour = Field(look, "colour", d.look.colour, [](const JsonReader& v) { return v.Colour(); });
            d.look.accent = Field(look, "accent", d.look.accent, [](const JsonReader& v) { return v.Colour(); });
        }
        out.push_back(std::move(d));
    }
    return out;
}

std::vector<Promocode> ParsePromocodes(const nlohmann::json& json, int accessoryCount, std::string_view file) {
    std::vector<Promocode> out;
    const JsonReader root(json, std::string(file), "");
    if (!root.Has("promocodes")) return out;
    std::vector<JsonReader> records;
    try {
        records = root.Child("promocodes").Elements();
    } catch (const DataError& e) {
        Warn(e.what());
        return out;
    }
    for (const JsonReader& r : records) {
        Promocode c;
        c.Key = Field(r, "Key", std::string(), [](const JsonReader& v) { return v.Text(); });
        if (c.Key.empty()) {
            Warn(r.Where() + ".Key: a code needs a key; dropped");
            continue;
        }
        c.Description = Field(r, "Description", std::string(), [](const JsonReader& v) { return v.Text(); });
        c.RussianDescription = Field(r, "RussianDescription", c.Description, [](const JsonReader& v) { return v.Text(); });
        c.OpenSkin = Field(r, "OpenSkin", false, [](const JsonReader& v) { return v.Boolean(); });
        c.SkinId = Field(r, "SkinId", std::string(), [](const JsonReader& v) { return v.Text(); });
        c.OpenAccessory = Field(r, "OpenAccessory", false, [](const JsonReader& v) { return v.Boolean(); });
        c.AccessoryID = Field(r, "AccessoryID", 0, [](const JsonReader& v) { return v.Integer(0, 1000000); });
        c.GiveChips = Field(r, "GiveChips", false, [](const JsonReader& v) { return v.Boolean(); });
        c.ChipsAmount = Field(r, "ChipsAmount", 0, [](const JsonReader& v) { return v.Integer(0, 100000000); });
        if (c.OpenAccessory && c.AccessoryID >= accessoryCount) {
            Warn(r.Where() + ".AccessoryID: there is no accessory " + std::to_string(c.AccessoryID) + "; the code is dropped");
            continue;
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<ChipsPackageData> ParseChipsPackages(const nlohmann::json& json, std::string_view file) {
    const std::vector<ChipsPackageData> builtIn{{1, 1, 100, "A handful", "Горсть"},
                                                {2, 2, 200, "A pouch", "Мешочек"},
                                                {3, 3, 500, "A chest", "Сундук"},
                                                {5, 5, 1000, "A treasure", "Сокровище"}};
    const JsonReader root(json, std::string(file), "");
    try {
        std::vector<ChipsPackageData> out;
        for (const JsonReader& r : root.Child("packages").Elements()) {
            ChipsPackageData p;
            p.package = r.Child("package").Integer(1, 1000);
            p.videos = r.Child("videos").Integer(1, 1000);
            p.coins = r.Child("coins").Integer(0, 100000000);
            p.Name = r.Child("Name").String();
            p.RussianName = r.Has("RussianName") ? r.Child("RussianName").String() : p.Name;
            out.push_back(std::move(p));
        }
        if (!out.empty()) return out;
        Warn(std::string(file) + ": no packages; using the built-in ones");
    } catch (const DataError& e) {
        Warn(std::string(e.what()) + "; using the built-in packages");
    }
    return builtIn;
}

ShopCatalogue LoadShopCatalogue(const std::string& directory) {
    ShopCatalogue c;
    // A file that is missing or does not read leaves its part empty (or built in) with a log line.
    const auto read = [&directory](const char* name) {
        const std::string path = directory + "/" + name;
        try {
            return ReadJsonFile(path);
        } catch (const DataError& e) {
            Warn(e.what());
            return nlohmann::json::object();
        }
    };
    c.accessories = ParseAccessories(read("accessories.json"));
    c.promocodes = ParsePromocodes(read("promocodes.json"), static_cast<int>(c.accessories.size()));
    c.packages = ParseChipsPackages(read("chips.json"));
    return c;
}

} // namespace content
