#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "heroes/Hero.h"
#include "heroes/Toilet.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Image;
class LayoutGroup;
}
class AccessoryHolder;
class DescriptionController;
class InventoryItemUI;
class UpgradeController;
class _AccessoriesManager;

// The inventory: the owned heroes and toilets as cards, one pressed to make it the current one,
// which the menu's stage then shows and the next run uses. It also keeps the stage's model: the
// current hero's, or the toilet's while the toilet tab is open.
class Inventory : public eng::Component {
public:
    static constexpr float LATE_SET_UP_DELAY = 0.2f;

    eng::Ref<_AccessoriesManager> acsmanager;
    glm::vec3 heroPoint{0};
    std::vector<Hero> _skins;
    std::vector<Toilet> _toilets;
    std::vector<eng::Ref<eng::GameObject>> Accessories;
    eng::Ref<eng::GameObject> _skinsHolder;
    eng::Ref<eng::GameObject> _parentItems; // the row of cards (with a CardShelf)
    eng::Ref<eng::LayoutGroup> _scroll;
    eng::Ref<eng::Image> _skinsButton, _toiletsButton;
    std::vector<glm::vec4> _colorsButton{glm::vec4(0.3f, 0.32f, 0.42f, 1), glm::vec4(0.95f, 0.55f, 0.15f, 1)};
    eng::Ref<DescriptionController> _descriptionController;
    eng::Ref<UpgradeController> upgradeController;
    eng::Ref<eng::GameObject> _currentHero;
    std::vector<eng::Ref<InventoryItemUI>> _inventoryItemsUI;
    eng::Ref<InventoryItemUI> _inventoryItemSelected;
    eng::Ref<eng::GameObject> _currentToilet;
    bool _isToilets = false;
    eng::Ref<AccessoryHolder> AccessoryHolder1, AccessoryHolder2;
    eng::Ref<eng::GameObject> _stage; // the menu's stage, where the models stand
    eng::Ref<eng::GameObject> _heroOnlyPanel; // shown on the hero tab only (the accessory holders)

    void UpdateInventory();
    void UpdateToilets();
    void OpenSkins();
    void OpenToilets();
    void SelectHero(const Hero& hero);
    void SelectToilet(const Toilet& toilet);
    void UpdateAccessories();
    void OnCloseInventory();
    // Shows the current hero's model on the stage (the menu's start, a hero chosen elsewhere).
    void PlaceCurrentHero();

    void Awake() override;
    void Start() override;

private:
    void SetUp();
    void LateSetUp();
    void SelectedItem();
    void MarkSelected(bool selected);
    void ClearCards();
    void DestroyModels();
    void PlaceHero(const Hero& hero);
    void PlaceToilet(const Toilet& toilet);
    void ColourTabs(bool toilets);

    bool _setUp = false;
    bool _tabShown = false;    // a tab's cards were built at least once
    int _heroModelIndex = -1;  // whose model _currentHero is
};
