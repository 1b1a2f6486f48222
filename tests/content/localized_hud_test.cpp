/*
 * Loads a scene, switches the selected locale to Russian and back, and checks that a named label's
 * text follows each time. The table at the end supplies the scene, the label's object and both
 * texts.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/testing/TestWorld.h"

namespace {

// `english` serves twice: as the text built into the scene and as the one from the English table,
// so the two must agree.
struct CaptionCase {
    const char* scene;
    const char* object;
    const char* english;
    const char* russian;
};
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.scene; }

class LocalizedCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(LocalizedCaptions, FollowTheSelectedLanguage) {
    eng::TestWorld tw{gametest::GameScenes()};
    tw.GetWorld().LoadSceneNow(GetParam().scene);
    // Checked before a single frame has run, while the label can only show its built-in text.
    EXPECT_EQ(tw.LabelText(GetParam().object), GetParam().english) << "the built-in text until the tables are in";
    tw.RunFrames(2);
    ASSERT_TRUE(tw.GetLocalization().IsInitialized());
    EXPECT_EQ(tw.LabelText(GetParam().object), GetParam().english);
    tw.GetLocalization().SetSelectedLocale("ru");
    // A hidden window's labels catch up when the window shows.
    for (eng::Transform* t = &tw.Find(GetParam().object)->GetTransform(); t; t = t->Parent()) t->GetGameObject().SetActive(true);
    // No frame runs between the switch and this check, so the label has to update during the calls
    // above.
    EXPECT_EQ(tw.LabelText(GetParam().object), GetParam().russian);
    tw.GetLocalization().SetSelectedLocale("en");
    EXPECT_EQ(tw.LabelText(GetParam().object), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(
    Content, LocalizedCaptions,
    ::testing::Values(CaptionCase{"Menu", "PlayButton", "PLAY", "ИГРАТЬ"},
                      CaptionCase{"Game", "RestartButton", "Again", "Ещё раз"},
                      CaptionCase{"Game", "GiveUpButton", "No, thanks", "Нет, спасибо"},
                      CaptionCase{"Game", "ReviveTitle", "Keep running?", "Бежим дальше?"},
                      CaptionCase{"Menu", "BoostersButton", "Boosters", "Бустеры"}),
    [](const auto& c) { return std::string(c.param.object); });

} // namespace
