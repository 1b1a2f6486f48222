/*
 * Draws line-chart panels into an RGBA picture in memory and saves it as a PNG. WriteProgressChart
 * checks the size, has ChartPainter paint on its Canvas, passes the pixels to EncodePng and the
 * bytes to WriteWhole. The painter works out every panel's scale before it draws the first one,
 * because the panels share one label width and one day count. Without RUNNER_FRONTEND only the
 * tick formatter and a WriteProgressChart that reports failure are built.
 */
#include "app/ProgressChart.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/services/Log.h"

#if RUNNER_FRONTEND
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "frontend/Png.h"
#include "frontend/SdlTextFace.h"
#endif

namespace app {

// Picks the largest suffix whose size the value reaches, then trims the number: 1250000 gives
// "1.25M", 200000 goes from "200.00" to "200k".
std::string FormatChartTick(double value) {
    if (!std::isfinite(value)) return "?";
    const double magnitude = std::fabs(value);
    char text[32];
    // Two decimals would blur or lose values below one, and the suffixes end at T, so both ends
    // use two significant digits: 0.002 stays "0.002", 2e15 reads "2e+15".
    if (magnitude >= 1e15 || (magnitude > 0 && magnitude < 1)) {
        std::snprintf(text, sizeof text, "%.2g", value);
        return text;
    }
    struct Scale {
        double size;
        const char* suffix;
    };
    static constexpr Scale SCALES[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "k"}, {1, ""}};
    for (const Scale& scale : SCALES) {
        // The last scale, of size 1, is never skipped, so zero lands there too.
        if (magnitude < scale.size && scale.size > 1) continue;
        // Two decimals at most, trailing zeros dropped: ticks are round steps, so "1.25M" is rare.
        std::snprintf(text, sizeof text, "%.2f", value / scale.size);
        // The text has a decimal point at this stage, so the loop stops there at the latest and
        // the zeros of "200" survive.
        std::string out = text;
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
        // A negative zero prints as "-0.00" and would be trimmed to "-0".
        if (out == "-0") out = "0";
        return out + scale.suffix;
    }
    return "0";
}

#if RUNNER_FRONTEND
namespace {

// Keeps the pixel buffer to 4096 * 4096 * 4 bytes, 64 MiB, at the most.
constexpr int MAX_SIDE = 4096;

struct Rgb {
    std::uint8_t r, g, b;
};
constexpr Rgb BACKGROUND{255, 255, 255};
constexpr Rgb GRID{228, 228, 228};
constexpr Rgb AXIS{70, 70, 70};
constexpr Rgb INK{25, 25, 25};

struct Rect {
    int left, top, right, bottom; // inclusive
};

// Four bytes a pixel, rows from the top down. The constructor paints every pixel opaque, and Text
// mixes only the colour bytes, so the picture stays opaque. Put does no bounds check: each drawing
// method has to limit its own coordinates.
class Canvas {
public:
    Canvas(int width, int height) {
        _picture.width = width;
        _picture.height = height;
        _picture.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        Fill({0, 0, width - 1, height - 1}, BACKGROUND);
    }

    void Fill(Rect area, Rgb colour) {
        // Cutting the area to the picture keeps Put within the buffer; an area wholly outside ends
        // up with its edges crossed and draws nothing.
        area.left = std::max(area.left, 0);
        area.top = std::max(area.top, 0);
        area.right = std::min(area.right, _picture.width - 1);
        area.bottom = std::min(area.bottom, _picture.height - 1);
        for (int y = area.top; y <= area.bottom; ++y)
            for (int x = area.left; x <= area.right; ++x) Put(x, y, colour);
    }

    // A line `thickness` pixels wide, drawn only inside `clip`.
    void Line(int x0, int y0, int x1, int y1, Rgb colour, int thickness, const Rect& clip) {
        // Bresenham's line in whole pixels, with `dy` kept negative so that one error term serves
        // every direction. Only `clip` limits the writes, so it must lie inside the picture.
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        // An even thickness puts its extra pixel to the right and below: 2 gives 0 before and 1
        // after, 5 gives 2 on both sides.
        const int before = (thickness - 1) / 2, after = thickness / 2;
        int err = dx + dy;
        for (;;) {
            for (int y = y0 - before; y <= y0 + after; ++y)
                for (int x = x0 - before; x <= x0 + after; ++x)
                    if (x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom) Put(x, y, colour);
            // Tested after the square is drawn, so a line whose ends coincide still leaves one
            // dot.
            if (x0 == x1 && y0 == y1) break;
            // Doubled once, before either test, so that the change to `err` in the first does not
            // sway the second; both may pass, which makes a diagonal step.
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }

    // White-on-clear text tinted with `colour`, its top left corner at (x, y).
    void Text(const frontend::TextBitmap& text, int x, int y, Rgb colour) {
        for (int row = 0; row < text.height; ++row)
            for (int column = 0; column < text.width; ++column) {
                const int px = x + column, py = y + row;
                if (px < 0 || py < 0 || px >= _picture.width || py >= _picture.height) continue;
                const unsigned alpha = text.rgba[(static_cast<std::size_t>(row) * text.width + column) * 4 + 3];
                if (alpha == 0) continue;
                std::uint8_t* pixel = Pixel(px, py);
                // A weighted mean, with 127 added to round to the nearest: ink 25 over white 255
                // at alpha 128 gives (3200 + 32385 + 127) / 255 = 140.
                const auto mix = [alpha](std::uint8_t under, std::uint8_t over) {
                    return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
                };
                pixel[0] = mix(pixel[0], colour.r);
                pixel[1] = mix(pixel[1], colour.g);
                pixel[2] = mix(pixel[2], colour.b);
            }
    }

    const frontend::Picture& Picture() const { return _picture; }

private:
    std::uint8_t* Pixel(int x, int y) {
        return &_picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_picture.width) + static_cast<std::size_t>(x)) * 4];
    }
    void Put(int x, int y, Rgb colour) {
        std::uint8_t* pixel = Pixel(x, y);
        pixel[0] = colour.r;
        pixel[1] = colour.g;
        pixel[2] = colour.b;
        pixel[3] = 255;
    }

    frontend::Picture _picture;
};

// A round step (1, 2 or 5 times a power of ten) that splits 0..`span` into about `parts`.
double NiceStep(double span, int parts) {
    // `span` must be above zero for the logarithm. The factor is rounded up, so about `parts`
    // steps or fewer cover the span: 870 in 5 parts is 174 raw, 1.74 times 100, hence a step of
    // 200.
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double scaled = raw / power;
    const double factor = scaled <= 1 ? 1 : scaled <= 2 ? 2 : scaled <= 5 ? 5 : 10;
    return factor * power;
}

// The panel's values with anything that is not a number or below zero drawn as 0 (said once).
std::vector<std::vector<double>> CleanValues(const ChartPanel& panel) {
    std::vector<std::vector<double>> clean;
    for (const ChartSeries& series : panel.series) {
        // Works on a copy, leaving the caller's panel as it was; the copies keep the order of
        // `panel.series`, which PaintPanel relies on to match them by index.
        std::vector<double>& values = clean.emplace_back(series.values);
        int bad = 0;
        for (double& value : values)
            if (!std::isfinite(value) || value < 0) value = 0, ++bad;
        if (bad > 0)
            eng::Debug::LogWarning("progress chart: " + std::to_string(bad) + " values of \"" + series.name + "\" in \"" +
                                   panel.title + "\" were not numbers or below zero; drawn as 0");
    }
    return clean;
}

// Stacks the panels as bands of equal height on one canvas. With no font, TextWidth gives 0 and
// Label draws nothing, so the same layout code still places the axes and lines.
class ChartPainter {
public:
    ChartPainter(int width, int height) : _canvas(width, height), _width(width), _height(height) {
        // The tighter side decides: 960 x 480 allows 16 by width and 12 by height, so the text is
        // 12 pixels and the padding 12 / 2 + 4 = 10.
        _fontPx = std::clamp(std::min(width / 60, height / 40), 10, 18);
        _lineSkip = _face.Valid() ? _face.LineSkip(_fontPx, false) : _fontPx + 4;
        _pad = _fontPx / 2 + 4;
        if (!_face.Valid()) eng::Debug::LogWarning("progress chart: no font found; the chart is drawn without its labels");
    }

    void Paint(const std::vector<ChartPanel>& panels) {
        // The longest series of any panel sets the day axis for all of them; a shorter one simply
        // ends early.
        std::size_t days = 0;
        for (const ChartPanel& panel : panels)
            for (const ChartSeries& series : panel.series) days = std::max(days, series.values.size());
        if (panels.empty()) {
            Label("No data", _pad, _pad, false, INK);
            return;
        }
        // One label column for all panels, so their day axes line up.
        std::vector<Scale> scales;
        int labelWidth = 0;
        for (const ChartPanel& panel : panels) {
            scales.push_back(ScaleOf(panel));
            for (const auto& tick : scales.back().ticks) labelWidth = std::max(labelWidth, TextWidth(tick.second));
        }
        const int count = static_cast<int>(panels.size());
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // Multiplying before dividing spreads the leftover rows without gaps or overlaps: 500
            // rows in three bands are 0..165, 166..332 and 333..499.
            PaintPanel(panels[at], scales[at], days, labelWidth, _height * i / count, _height * (i + 1) / count - 1);
        }
    }

    const frontend::Picture& Picture() const { return _canvas.Picture(); }

private:
    int TextWidth(const std::string& text, bool bold = false) { return _face.Valid() ? _face.Width(text, _fontPx, bold) : 0; }

    void Label(const std::string& text, int x, int y, bool bold, Rgb colour) {
        if (!_face.Valid() || text.empty()) return;
        _canvas.Text(_face.Render(text, _fontPx, bold, 0, eng::TextAlign::Left), x, y, colour);
    }

    // The title, then the legend's entries after it, wrapping to new rows; returns the bottom.
    int PaintHeader(const ChartPanel& panel, int top) {
        Label(panel.title, _pad, top, true, INK);
        int x = _pad + TextWidth(panel.title, true) + 2 * _fontPx;
        int y = top;
        const int swatch = _fontPx * 3 / 2;
        for (const ChartSeries& series : panel.series) {
            const int entry = swatch + _fontPx / 2 + TextWidth(series.name) + _fontPx;
            // An entry already at the left margin is not wrapped, since one wider than the row
            // would only leave an empty row above it.
            if (x + entry > _width - _pad && x > _pad) x = _pad, y += _lineSkip;
            const int middle = y + _lineSkip / 2;
            _canvas.Fill({x, middle - 2, x + swatch - 1, middle + 1}, {series.r, series.g, series.b});
            Label(series.name, x + swatch + _fontPx / 2, y, false, INK);
            x += entry;
        }
        return y + _lineSkip;
    }

    // What PaintPanel needs from one panel: the cleaned values, the value at the plot's top edge
    // and the labelled ticks. `ceiling` has to stay above zero, as heights are divided by it.
    struct Scale {
        std::vector<std::vector<double>> values;
        double ceiling = 1;
        std::vector<std::pair<double, std::string>> ticks;
    };

    Scale ScaleOf(const ChartPanel& panel) {
        Scale scale;
        scale.values = CleanValues(panel);
        double highest = 0;
        for (const std::vector<double>& series : scale.values)
            for (double value : series) highest = std::max(highest, value);
        // All zeros (or nothing) still gets a scale to stand on.
        if (highest <= 0) highest = 1;
        // A highest value of 870 gives a step of 200 and a ceiling of 1000, so the ticks run from
        // "0" through "200" to "1k".
        const double step = NiceStep(highest, 5);
        scale.ceiling = std::ceil(highest / step) * step;
        // Rounding up near the largest double can overflow to infinity, which would flatten every
        // line; the highest value itself then serves as the top.
        if (!std::isfinite(scale.ceiling)) scale.ceiling = highest;
        // Ticks are multiplied out from `k` instead of summed, so rounding errors do not build up,
        // and the bound on `k` ends the loop whatever the values are.
        for (int k = 0; k <= 12 && k * step <= scale.ceiling * (1 + 1e-9); ++k) scale.ticks.emplace_back(k * step, FormatChartTick(k * step));
        return scale;
    }

    // The header goes first, because the rows its legend wraps to decide where the plot begins.
    // Grid, axes and series follow in that order, so the later ones cover the earlier.
    void PaintPanel(const ChartPanel& panel, const Scale& scale, std::size_t days, int labelWidth, int top, int bottom) {
        const std::vector<std::vector<double>>& values = scale.values;
        const double ceiling = scale.ceiling;
        const int headerBottom = PaintHeader(panel, top + _pad);
        const std::string lastDay = std::to_string(std::max<std::size_t>(days, 1));
        // Room is left for the tick labels on the left, half of the last day's label on the right
        // and a row of day numbers below.
        const Rect plot{_pad + labelWidth + _pad, headerBottom + _lineSkip * 3 / 4, _width - _pad - TextWidth(lastDay) / 2 - 1,
                        bottom - _pad - _lineSkip - 4};
        // In a band too small for a plot only the header remains.
        if (plot.right - plot.left < 8 || plot.bottom - plot.top < 8) return;
        // Rows grow downwards, so heights are taken off the bottom: with a ceiling of 1000 and a
        // plot from 100 to 300, the value 250 lands on row 250.
        const auto toY = [&](double value) {
            return plot.bottom - static_cast<int>(std::lround(value / ceiling * (plot.bottom - plot.top)));
        };
        // A single day sits in the middle, which also avoids dividing by `days - 1` when that is
        // zero.
        const auto toX = [&](std::size_t day) {
            if (days <= 1) return (plot.left + plot.right) / 2;
            return plot.left + static_cast<int>(std::lround(static_cast<double>(day) * (plot.right - plot.left) / static_cast<double>(days - 1)));
        };

        for (const auto& [value, text] : scale.ticks) {
            const int y = toY(value);
            // No grid line at zero, where the axis runs.
            if (value > 0) _canvas.Fill({plot.left + 1, y, plot.right, y}, GRID);
            _canvas.Fill({plot.left - 4, y, plot.left - 1, y}, AXIS);
            Label(text, plot.left - _pad - TextWidth(text), y - _lineSkip / 2, false, INK);
        }
        _canvas.Fill({plot.left, plot.top, plot.left, plot.bottom}, AXIS);
        _canvas.Fill({plot.left, plot.bottom, plot.right, plot.bottom}, AXIS);
        if (days > 0) {
            // At least 1, since a fraction cut to 0 would keep the loop below from ending: 5 days
            // give a step of 0.5. For 30 days the step is 5, which labels 1, 6, 11, 16, 21 and 26,
            // then 30 if it fits.
            const std::size_t dayStep =
                days <= 1 ? 1 : std::max<std::size_t>(1, static_cast<std::size_t>(NiceStep(static_cast<double>(days - 1), 8)));
            int lastLabelled = 0;
            const auto tick = [&](std::size_t day) {
                const int x = toX(day);
                const std::string text = std::to_string(day + 1);
                _canvas.Fill({x, plot.bottom + 1, x, plot.bottom + 4}, AXIS);
                Label(text, x - TextWidth(text) / 2, plot.bottom + 5, false, INK);
                lastLabelled = x;
            };
            for (std::size_t day = 0; day < days; day += dayStep) tick(day);
            // The last day is labelled too when it has room.
            if ((days - 1) % dayStep != 0 && toX(days - 1) - lastLabelled > 2 * TextWidth(lastDay) + _fontPx) tick(days - 1);
        }

        // The lines may touch the axes but never leave the plot.
        const Rect clip{plot.left - 1, plot.top - 1, plot.right + 1, plot.bottom + 1};
        for (std::size_t s = 0; s < values.size(); ++s) {
            const ChartSeries& series = panel.series[s];
            const Rgb colour{series.r, series.g, series.b};
            const std::vector<double>& line = values[s];
            // One value makes no segment, so it is drawn as a dot five pixels wide.
            if (line.size() == 1) {
                _canvas.Line(toX(0), toY(line[0]), toX(0), toY(line[0]), colour, 5, clip);
                continue;
            }
            for (std::size_t day = 1; day < line.size(); ++day)
                _canvas.Line(toX(day - 1), toY(line[day - 1]), toX(day), toY(line[day]), colour, 2, clip);
        }
    }

    frontend::SdlTextFace _face;
    Canvas _canvas;
    int _width, _height;
    int _fontPx = 12, _lineSkip = 16, _pad = 10;
};

// libpng writes through this into memory, so the file is written (and checked) in one place.
std::vector<std::uint8_t> EncodePng(const frontend::Picture& picture, std::string& reason) {
    std::vector<std::uint8_t> bytes;
    // The surface borrows the picture's pixels without copying them, so the picture must outlive
    // it. The cast only satisfies SDL's signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                                              picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_RWops* out = surface ? SDL_AllocRW() : nullptr;
    if (!out) {
        reason = SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return {};
    }
    // SDL's callbacks are plain function pointers and the lambdas can capture nothing, so the
    // target vector travels in the stream's user data.
    out->hidden.unknown.data1 = &bytes;
    out->size = [](SDL_RWops* rw) -> Sint64 { return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size()); };
    // The stream can only be appended to: a seek moves nothing and reports the end.
    out->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 { return rw->size(rw); };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto* target = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        target->insert(target->end(), from, from + size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    out->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    // The final 1 hands the stream over to be closed, which runs the `close` above and frees it;
    // freeing `out` here as well would be a double free.
    const bool encoded = IMG_SavePNG_RW(surface, out, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) {
        reason = std::string("the picture could not be encoded: ") + IMG_GetError();
        return {};
    }
    return bytes;
}

// The bytes go to a file beside the target, which is renamed over it only once whole.
bool WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& reason) {
    // In the same folder as the target, so the rename does not have to cross file systems.
    const std::string part = path + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (!written) reason = std::strerror(errno);
    // Buffered bytes may reach the disk only on closing, so a full disk can show up here first. An
    // earlier write error keeps its own reason.
    if (std::fclose(file) != 0 && written) {
        reason = std::strerror(errno);
        written = false;
    }
    std::error_code ec;
    if (written) {
        std::filesystem::rename(part, path, ec);
        if (!ec) return true;
        reason = ec.message();
    }
    // Reached on every failure after the file was opened: the partial file goes, and whatever
    // stood at `path` is left alone. `reason` is already set, so `ec` can be reused.
    std::filesystem::remove(part, ec);
    return false;
}

} // namespace

// The size is checked before the painter allocates its canvas. `error` is written only on failure
// and starts with the path.
bool WriteProgressChart(const std::string& path, const std::vector<ChartPanel>& panels, int width, int height, std::string& error) {
    if (width < 16 || height < 16 || width > MAX_SIDE || height > MAX_SIDE) {
        error = path + ": a chart of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is outside 16.." +
                std::to_string(MAX_SIDE) + " a side";
        return false;
    }
    ChartPainter painter(width, height);
    painter.Paint(panels);
    std::string reason;
    const std::vector<std::uint8_t> bytes = EncodePng(painter.Picture(), reason);
    // EncodePng returns no bytes when it fails, and has then filled in `reason`.
    if (bytes.empty() || !WriteWhole(path, bytes, reason)) {
        error = path + ": the chart could not be written (" + reason + ")";
        return false;
    }
    return true;
}

#else

// The same signature as above, so callers need no condition of their own and meet an ordinary
// failure.
bool WriteProgressChart(const std::string& path, const std::vector<ChartPanel>&, int, int, std::string& error) {
    error = path + ": this build draws no charts (it has no SDL)";
    return false;
}

#endif

} // namespace app
