#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "media/TextFace.h"
#include "platform/ui/Widgets.h"

namespace frontend {

// Label texts rasterised by the frontend's font library (DejaVu Sans, which covers Cyrillic) into
// white-on-clear textures, tinted when drawn. A text keeps its texture while it is shown unchanged; textures
// unused for a while are released.
class TextCache {
public:
    static constexpr std::uint64_t KEEP_UNUSED_FRAMES = 90;
    static constexpr int MIN_PIXEL_SIZE = 8;

    struct Text {
        GLuint texture = 0;
        int width = 0, height = 0; // pixels
    };

    explicit TextCache(std::unique_ptr<TextFace> face);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    bool Valid() const { return _face && _face->Valid(); }

    // The text at `pixelSize`, wrapped to `boxWidth` when wider, and made smaller (not below
    // MIN_PIXEL_SIZE) until it fits `boxHeight`. A box too low for two lines at `pixelSize` (a
    // button's caption) gets the text on one line, smaller, instead. Wrapped lines are aligned as
    // `align` says. Sizes are in pixels.
    const Text& Get(std::string_view text, int pixelSize, bool bold, int boxWidth, int boxHeight,
                    eng::TextAlign align = eng::TextAlign::Left);
    // Releases what was not used since the last call KEEP_UNUSED_FRAMES calls ago.
    void EndFrame();
    std::size_t Size() const { return _texts.size(); }

private:
    struct Entry {
        Text text;
        std::uint64_t lastUsed = 0;
    };
    int OneLineSize(const std::string& text, int pixelSize, bool bold, int boxWidth);
    int WidestWord(const std::string& text, int pixelSize, bool bold);
    Text Rasterise(const std::string& text, int pixelSize, bool bold, int boxWidth, int boxHeight, eng::TextAlign align);

    std::unique_ptr<TextFace> _face;
    std::unordered_map<std::string, Entry> _texts;
    std::string _key;
    std::uint64_t _frame = 0;
};

} // namespace frontend
