#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "app/HeroOption.h"

namespace {

// The bot's look round the menu before its first run opens every panel, flips each setting there
// and back and tries both languages; the menu's second return shows the other game's window. The
// summary counts each of them.
TEST(HeadlessMenuTour, TheSummaryCountsEveryPanelSettingLanguageAndThePromotion) {
    app::HeadlessOptions o;
    o.seed = 5;
    o.runs = 2;
    o.bot.mistakeChance = 0.15f;
    const nlohmann::json counts = nlohmann::json::parse(app::FormatTotals(app::RunHeadless(o, nullptr)))["counts"];
    for (const char* panel : {"settings", "daily", "chips", "boosters", "quests", "easter", "donate", "shop", "cases", "inventory"})
        EXPECT_GE(counts.value(std::string("shell.panel.") + panel, 0LL), 1) << panel << ": " << counts.dump();
    for (const char* setting : {"music", "sound", "graphics"})
        EXPECT_EQ(counts.value(std::string("shell.settings.") + setting, 0LL), 2) << setting << ": on and back off";
    EXPECT_EQ(counts.value("shell.language.ru", 0LL), 1);
    EXPECT_EQ(counts.value("shell.language.en", 0LL), 1);
    EXPECT_EQ(counts.value("shell.promo.shown", 0LL), 1) << "the first return arms it, the second shows it";
}

// On the hero screen the bot reads the ability's description of a hero that has one; the summary
// counts each opening.
TEST(HeadlessMenuTour, TheSummaryCountsTheHeroScreensAbilityDescription) {
    app::HeadlessOptions o;
    o.seed = 5;
    o.runs = 2;
    o.configureServices = app::ChooseHero(4);
    const nlohmann::json counts = nlohmann::json::parse(app::FormatTotals(app::RunHeadless(o, nullptr)))["counts"];
    EXPECT_GE(counts.value("heroes.description", 0LL), 1) << counts.dump();
}

} // namespace
