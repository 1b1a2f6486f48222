/*
 * Checks how rendered captions are cached as GL textures: when two requests share an entry, when
 * an entry is released, and how text is fitted to its box. Each test gets a fresh off-screen
 * window and then a cache built on it, and the cache is destroyed first. The fitting tests measure
 * a text on one line in a very wide box, then ask for it again in a box three quarters as wide.
 */
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "frontend/GlWindow.h"
#include "frontend/SdlTextFace.h"
#include "media/TextCache.h"
#include "missing_on_ci.h"

namespace {

using frontend::TextCache;

class TextCacheTest : public testing::Test {
protected:
    void SetUp() override {
        frontend::GlWindow::Settings settings;
        settings.width = 64;
        settings.height = 64;
        settings.offscreen = true;
        // The window comes first, because textures need a current GL context. A failed assertion
        // here also keeps the test's body from running.
        ASSERT_TRUE(_window.Open(settings)) << _window.Error();
        _cache.emplace(std::make_unique<frontend::SdlTextFace>());
        if (!_cache->Valid()) {
            if (UnderCi()) FAIL() << "DejaVu Sans is not installed, and under CI=true that fails the test";
            GTEST_SKIP() << "DejaVu Sans is not installed";
        }
    }
    // The cache goes while the window still exists, so its textures can be released in a live
    // context.
    void TearDown() override { _cache.reset(); }
    TextCache& Cache() { return *_cache; }

    frontend::GlWindow _window;
    std::optional<TextCache> _cache;
};

TEST_F(TextCacheTest, SameTextAndLayoutShareOneTexture) {
    const GLuint first = Cache().Get("Score", 24, false, 200, 40).texture;
    EXPECT_NE(first, 0u);
    EXPECT_EQ(Cache().Get("Score", 24, false, 200, 40).texture, first);
    EXPECT_EQ(Cache().Size(), 1u);
}

TEST_F(TextCacheTest, EachLayoutOfATextIsItsOwnEntry) {
    const GLuint plain = Cache().Get("Score", 24, false, 200, 40).texture;
    EXPECT_NE(Cache().Get("Score", 32, false, 200, 40).texture, plain);
    EXPECT_NE(Cache().Get("Score", 24, true, 200, 40).texture, plain);
    EXPECT_NE(Cache().Get("Score", 24, false, 300, 40).texture, plain);
    EXPECT_NE(Cache().Get("Score", 24, false, 200, 60).texture, plain);
    EXPECT_NE(Cache().Get("Score2", 24, false, 200, 40).texture, plain);
    // The comparisons above are only with the plain entry; six entries for six requests show that
    // no two of the variants share one either.
    EXPECT_EQ(Cache().Size(), 6u);
}

TEST_F(TextCacheTest, UnusedTextsAreReleasedAndUsedOnesKept) {
    Cache().Get("kept", 24, false, 200, 40);
    Cache().Get("dropped", 24, false, 200, 40);
    // The bound is inclusive, so "dropped" goes unused through KEEP_UNUSED_FRAMES + 1 frame ends,
    // one more than the constant, while "kept" is asked for before each of them.
    for (std::uint64_t frame = 0; frame <= TextCache::KEEP_UNUSED_FRAMES; ++frame) {
        Cache().Get("kept", 24, false, 200, 40);
        Cache().EndFrame();
    }
    EXPECT_EQ(Cache().Size(), 1u);
    const GLuint kept = Cache().Get("kept", 24, false, 200, 40).texture;
    EXPECT_NE(kept, 0u);
    // Had the survivor been "dropped", the request for "kept" would have made a second entry.
    EXPECT_EQ(Cache().Size(), 1u);
}

TEST_F(TextCacheTest, EmptyTextHasNoTexture) {
    EXPECT_EQ(Cache().Get("", 24, false, 200, 40).texture, 0u);
    EXPECT_EQ(Cache().Size(), 0u);
}

// A caption like "Пропустить" on a narrow button must shrink to one line, never split a word;
// a sentence still wraps between its words.
TEST_F(TextCacheTest, WrappingNeverSplitsAWord) {
    const TextCache::Text wide = Cache().Get("Пропустить", 48, true, 2000, 60);
    const TextCache::Text narrow = Cache().Get("Пропустить", 48, true, wide.width * 3 / 4, 200);
    EXPECT_LE(narrow.width, wide.width * 3 / 4);
    EXPECT_LT(narrow.height, wide.height * 3 / 2) << "one line, in a smaller size";
    const TextCache::Text line = Cache().Get("Run run run", 48, true, 2000, 60);
    const TextCache::Text sentence = Cache().Get("Run run run", 48, true, line.width * 3 / 4, 400);
    EXPECT_GT(sentence.height, line.height * 3 / 2) << "two lines at the size asked for";
}

// A caption box with room for one line (a button) takes a long translation on one line, smaller,
// instead of two lines squeezed into it; a box with room for two still wraps at the size asked for.
TEST_F(TextCacheTest, ALowBoxKeepsItsTextOnOneLine) {
    const TextCache::Text line = Cache().Get("Смотреть видео", 36, true, 2000, 44);
    const int boxWidth = line.width * 3 / 4;
    const TextCache::Text caption = Cache().Get("Смотреть видео", 36, true, boxWidth, 44, eng::TextAlign::Center);
    EXPECT_LE(caption.width, boxWidth);
    // If the line is 400 wide, the box is 300 and the caption must be 271 to 300 wide, so
    // shrinking far below the box fails too.
    EXPECT_GT(caption.width, boxWidth * 9 / 10) << "no smaller than it needs to be";
    EXPECT_LT(caption.height, line.height * 3 / 2) << "one line";
    const TextCache::Text paragraph = Cache().Get("Смотреть видео", 36, true, boxWidth, 200, eng::TextAlign::Center);
    EXPECT_GT(paragraph.height, line.height * 3 / 2) << "two lines";
}

} // namespace
