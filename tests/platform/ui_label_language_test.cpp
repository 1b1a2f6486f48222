#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Localization.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"

namespace {

// Hides its first child while waking, as a window that starts closed does.
class HidesChild : public eng::Component {
public:
    void Awake() override { GetTransform().GetChild(0)->GetGameObject().SetActive(false); }
};

// A label given its key while being built, under a window its template hides on waking, must not
// stay subscribed to the language: it never hears an OnDisable, and would be called after it is
// gone.
TEST(LabelLanguage, ALabelHiddenBeforeItWakesIsNotLeftListening) {
    eng::TestWorld tw;
    eng::Localization& localization = tw.GetLocalization();
    localization.Initialize();
    tw.RunFrames(1);
    const int before = localization.SelectedLocaleChanged.Count();
    eng::Prefab window{"Window", [](eng::GameObject& root) {
                           eng::GameObject& panel = root.GetWorld().CreateObject("Panel", &root.GetTransform());
                           eng::GameObject& text = root.GetWorld().CreateObject("Text", &panel.GetTransform());
                           text.AddComponent<eng::Label>().SetLocalizationKey("play");
                           root.AddComponent<HidesChild>();
                       }};
    eng::GameObject& copy = tw.GetWorld().Instantiate(window);
    EXPECT_EQ(localization.SelectedLocaleChanged.Count(), before);
    copy.GetTransform().GetChild(0)->GetGameObject().SetActive(true);
    EXPECT_EQ(localization.SelectedLocaleChanged.Count(), before + 1) << "it listens once shown";
    eng::Destroy(copy);
    tw.RunFrames(1);
    EXPECT_EQ(localization.SelectedLocaleChanged.Count(), before);
    localization.SetSelectedLocale("ru");
}

} // namespace
