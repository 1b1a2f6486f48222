#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu_session.h"
#include "platform/input/Input.h"
#include "platform/services/SqliteStore.h"

// What Back brings up in the menu (the quit question, in both languages), the notice of a copy of
// the game that cannot save, and the room behind the menu hero, as the window draws them.
namespace {

using namespace menushots;

const glm::vec3 PANEL{0.12f, 0.14f, 0.22f};
const glm::vec3 GREEN{0.2f, 0.72f, 0.35f};
const glm::vec3 GOLD{1, 0.85f, 0.3f};

void Back(Script& script, int frame) {
    script.At(frame, [](eng::World& w) { w.GetInput().QueueKeyDown(eng::Key::Escape); });
    script.At(frame + 1, [](eng::World& w) { w.GetInput().QueueKeyUp(eng::Key::Escape); });
}

std::map<std::string, frontend::Picture> QuitSession(const std::string& language) {
    Script script;
    script.At(10, [](eng::World& w) { Press(w, "NoticeOk"); });
    script.At(11, [](eng::World& w) { Press(w, "DailyClose"); });
    script.At(30, nullptr, "menu");
    Back(script, 31);
    script.At(45, nullptr, "quit");
    return RunSession("back-" + language, language, false, script, 47 / 60.0);
}

const frontend::Picture& Shot(const std::string& language, const std::string& name) {
    static std::map<std::string, std::map<std::string, frontend::Picture>> sessions;
    if (!sessions.count(language)) sessions[language] = QuitSession(language);
    static const frontend::Picture none;
    const auto& pictures = sessions[language];
    const auto it = pictures.find(name);
    return it == pictures.end() ? none : it->second;
}

TEST(BackScreens, TheQuitQuestionIsDrawnInBothLanguages) {
    const frontend::Picture& en = Shot("English", "quit");
    const frontend::Picture& ru = Shot("Russian", "quit");
    ASSERT_EQ(en.width, WIDTH);
    ASSERT_EQ(ru.width, WIDTH);
    for (const frontend::Picture* p : {&en, &ru}) {
        EXPECT_LT(shots::Distance(ColourAt(*p, {-300, 200}, 4), PANEL), 0.1f) << "the question's window";
        EXPECT_GT(TextShare(*p, {0, 110}, {700, 120}), 0.04) << "the question";
        EXPECT_LT(shots::Distance(ColourAt(*p, {300, -170}, 3), GREEN), 0.12f) << "Stay, in green";
        EXPECT_GT(TextShare(*p, {-180, -120}, {260, 110}), 0.03) << "Quit's caption";
    }
    EXPECT_TRUE(PixelsDiffer(en, ru, {0, 110}, {700, 120})) << "the Russian question is another text";
}

// Behind the hero: a window with a frame, and the wall and the floor with no dark band across
// them (the room casts no shadows that would float over its floor).
TEST(BackScreens, TheRoomBehindTheHeroHasAWindowAndNoDarkBand) {
    const frontend::Picture& p = Shot("English", "menu");
    ASSERT_EQ(p.width, WIDTH);
    for (const float x : {-205.0f, 205.0f}) {
        const glm::ivec2 top = Pixel({x - 30, -70}), bottom = Pixel({x + 30, -190});
        std::vector<float> seen;
        for (int y = top.y; y < bottom.y; ++y)
            for (int px = top.x; px < bottom.x; ++px) {
                const auto* c = p.At(px, y);
                seen.push_back(glm::length(glm::vec3(c[0], c[1], c[2]) / 255.0f));
            }
        ASSERT_FALSE(seen.empty());
        std::sort(seen.begin(), seen.end());
        EXPECT_GT(seen[seen.size() / 50], 0.8f * seen[seen.size() / 2]) << "a dark band crosses the wall beside the hero at x " << x;
    }
    EXPECT_GT(TextShare(p, {0, 260}, {460, 30}), 0.3) << "the window's light frame above the hero's head";
}

// A second copy of the game finds its save file taken: the menu says its progress is not saved.
TEST(BackScreens, ACopyThatCannotSaveSaysSoInTheMenu) {
    const auto dir = frontend::ScratchDir("menu_screens");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "copy.db").string();
    std::filesystem::remove(path);
    eng::SqliteStore first(path);
    ASSERT_TRUE(first.IsPersistent());
    Script script;
    script.At(10, [](eng::World& w) { Press(w, "NoticeOk"); });
    script.At(11, [](eng::World& w) { Press(w, "DailyClose"); });
    script.At(30, nullptr, "not-saved");
    const auto pictures = RunSession("copy", "English", false, script, 32 / 60.0);
    const auto it = pictures.find("not-saved");
    ASSERT_NE(it, pictures.end());
    const frontend::Picture& p = it->second;
    EXPECT_LT(shots::Distance(ColourAt(p, {-380, -200}, 4), {0.13f, 0.15f, 0.24f}), 0.1f) << "a message window";
    EXPECT_GT(ShareNear(p, {0, 340}, {760, 100}, GOLD, 0.2f), 0.04) << "its title";
    EXPECT_GT(TextShare(p, {0, -80}, {760, 240}), 0.03) << "its text";
}

} // namespace
