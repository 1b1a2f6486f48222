#pragma once
#include <string>

#include "media/TextFace.h"

typedef struct _TTF_Font TTF_Font;

namespace frontend {

// DejaVu Sans through SDL_ttf: one face per weight, resized on demand (a face per size held
// megabytes of glyph caches).
class SdlTextFace final : public TextFace {
public:
    SdlTextFace();
    ~SdlTextFace() override;
    SdlTextFace(const SdlTextFace&) = delete;
    SdlTextFace& operator=(const SdlTextFace&) = delete;

    bool Valid() const override { return !_regularPath.empty(); }
    int Width(std::string_view text, int pixelSize, bool bold) override;
    int LineSkip(int pixelSize, bool bold) override;
    TextBitmap Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, eng::TextAlign align) override;

    // The DejaVu Sans file to use: RUNNER_FONT_DIR when set, else the system's font folders.
    static std::string FindFont(bool bold);

private:
    TTF_Font* Font(int pixelSize, bool bold);

    std::string _regularPath, _boldPath;
    TTF_Font* _fonts[2] = {nullptr, nullptr}; // regular, bold
    int _fontSize[2] = {0, 0};
    std::string _scratch; // the measured text with its terminating zero
    bool _ttfStarted = false;
};

} // namespace frontend
