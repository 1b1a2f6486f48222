#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "shop/AccessoryItem.h"

namespace content {

// What an accessory model is made of: its kind (where it sits and its shape) and two colours.
enum class AccessoryKind { Glasses, Scarf, Headphones, Chain, TopHat, BowTie, Halo, Cape, Horns, Wings, Antenna, Crown };

struct AccessoryLook {
    AccessoryKind kind = AccessoryKind::Glasses;
    glm::vec3 colour{0.1f};
    glm::vec3 accent{0.5f};
};

struct AccessoryData {
    AccessoryItem item;
    AccessoryLook look;
};

struct ChipsPackageData {
    int package = 1;
    int videos = 1;
    int coins = 100;
    std::string Name;
    std::string RussianName;
};

// data/accessories.json, promocodes.json and chips.json.
struct ShopCatalogue {
    std::vector<AccessoryData> accessories; // by ID
    std::vector<Promocode> promocodes;
    std::vector<ChipsPackageData> packages;
};

// Each bad value takes its fallback with a line naming the file and the field: an accessory keeps
// its ID (its position) whatever it says, a code without a key or with an accessory that does not
// exist is skipped, a file without packages gives the built-in four.
std::vector<AccessoryData> ParseAccessories(const nlohmann::json& json, std::string_view file = "accessories.json");
std::vector<Promocode> ParsePromocodes(const nlohmann::json& json, int accessoryCount, std::string_view file = "promocodes.json");
std::vector<ChipsPackageData> ParseChipsPackages(const nlohmann::json& json, std::string_view file = "chips.json");
// Each accessory's own code is a code of the promo table too, unlocking that accessory, unless the
// table has a code of that key already.
void AddAccessoryCodes(std::vector<Promocode>& codes, const std::vector<AccessoryData>& accessories);
ShopCatalogue LoadShopCatalogue(const std::string& directory);

// The picture name of an accessory's icon.
std::string AccessoryPicture(int id);

} // namespace content
