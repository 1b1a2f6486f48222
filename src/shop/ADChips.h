#pragma once
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Label;
}

// Coins for rewarded videos: four packages, one video for 100, two for 200, three for 500 and
// five for 1000. Videos toward a package are counted ("ADChipsCount" + package) until it pays.
class ADChips : public eng::Component {
public:
    struct Package {
        int number;
        int videos;
        int coins;
    };
    static constexpr Package PACKAGES[] = {{1, 1, 100}, {2, 2, 200}, {3, 3, 500}, {5, 5, 1000}};
    static constexpr const char* CHOSEN_KEY = "ADChips";

    const eng::Prefab* _popUp = nullptr;       // an ADChipsPopUp
    const eng::Prefab* _showAdWindow = nullptr; // the rewarded-video offer (ShowAdWindow)
    eng::Ref<eng::GameObject> _canvas;
    eng::Ref<eng::Label> _textChips1, _textChips2, _textChips3, _textChips5;
    const std::string _chipsCountKey = "ADChipsCount";
    std::vector<Package> _packages{std::begin(PACKAGES), std::end(PACKAGES)}; // data/chips.json

    // Bound to the package buttons with 1, 2, 3 and 5.
    void GetChips(int count);
    // A video was watched to the end.
    void OnADFinished();
    void UpdateText();
    // Videos watched toward a package, as saved, kept within 0 .. needed - 1.
    int Watched(const Package& package) const;
    const Package* Find(int number) const;

    // The counts are shown as soon as the panel is, not only after a video.
    void Start() override;

private:
    std::string CountKey(int package) const { return _chipsCountKey + std::to_string(package); }
};
