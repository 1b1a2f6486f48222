#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/html5.h>

#include "app/CommandLine.h"
#include "media/FrameRenderer.h"
#include "media/FrameStats.h"
#include "web/WebInput.h"

namespace eng {
class World;
class SimulatedAdsSdk;
} // namespace eng

namespace web {

// What the page tells the game when it starts it.
struct PageStart {
    std::string language = "English"; // the browser's first language, as the game names it
    std::string storeFile;            // the save in the browser's file system; empty: from memory
    bool storeReadOnly = false;       // another tab owns the save: read it, keep changes in memory
    double startMs = 0;               // the page's clock when the game's own code began
};

// The game in the page: a WebGL 2 context on the canvas, the world stepped and drawn once per
// animation frame at the game's target rate, the canvas kept at the screen's size and pixel
// ratio, a hidden page paused as a lost focus is.
class WebLoop {
public:
    static constexpr const char* CANVAS = "#canvas";

    WebLoop(const app::CommandLine& options, PageStart page);
    ~WebLoop();
    WebLoop(const WebLoop&) = delete;
    WebLoop& operator=(const WebLoop&) = delete;

    // False with the reason in Error() when WebGL 2 or the shaders are missing.
    bool Start();
    const std::string& Error() const { return _error; }
    // One animation frame; `nowMs` is the page's clock.
    void Tick(double nowMs);
    bool Finished() const { return _finished; }
    // The game's state for the page and its tests, as one line of JSON.
    std::string State() const;
    // Where the widget on the object named `name` was last drawn, in the canvas's CSS pixels from
    // its top-left corner, as JSON ({} when it was not drawn): what a finger has to touch.
    std::string WidgetRect(std::string_view name) const;
    // The names of the buttons drawn last frame, in draw order, as a JSON list.
    std::string DrawnButtons() const;

private:
    void Resize();
    void Frame(double delta);
    void Finish();
    void SetFocus(bool focused);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent* e, void* self);

    app::CommandLine _options;
    PageStart _page;
    std::string _error;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context = 0;
    std::unique_ptr<eng::World> _world;
    std::unique_ptr<frontend::FrameRenderer> _frame;
    std::shared_ptr<void> _bot;
    eng::SimulatedAdsSdk* _ads = nullptr;
    WebInput _input;
    frontend::FrameStats _stats;
    std::vector<double> _intervals; // ms between the animation frames the game stepped in
    double _lastTickMs = -1;
    glm::ivec2 _drawable{0};
    double _lastMs = -1;
    double _clock = 0;
    std::uint64_t _frames = 0;
    bool _suspended = false;
    bool _finished = false;
};

} // namespace web
