/*
 * Runs the game inside the browser's animation frames. Start builds the context, services, world
 * and renderer in that order, then attaches input and loads a scene. Tick decides whether an
 * animation frame is due and how much time it covers, and Frame does the work: size, input, bot,
 * ads, world step, collect, draw. Losing focus suspends Tick until focus returns, and Finish ends
 * a timed run by printing its statistics. The page reads the game back as JSON through State,
 * WidgetRect and DrawnButtons.
 */
#include "web/WebLoop.h"

#include <cmath>
#include <cstdio>

#include <GLES3/gl3.h>
#include <emscripten.h>

#include "app/Autoplay.h"
#include "app/Session.h"
#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"
#include "platform/services/FileStore.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/PoliceZubbo.h"
#include "web/OpenAlAudio.h"
#include "web/StbTextFace.h"

namespace web {
namespace {

// Seconds per step in autoplay, and for the first frame after a start or a pause, when there is no
// earlier timestamp to measure from.
constexpr double FIXED_DELTA = 1.0 / 60.0;
// A frame may come this much early and still count at the target rate (display clocks jitter).
constexpr double PACING_SLACK_MS = 2.0;

// Builds the services the world will own. `ads` receives a borrowed pointer to the simulated SDK,
// valid only as long as those services live.
std::unique_ptr<eng::Services> MakeWebServices(const app::CommandLine& options, const PageStart& page,
                                               eng::SimulatedAdsSdk*& ads) {
    auto s = std::make_unique<eng::Services>();
    s->log = std::make_unique<eng::Log>(app::LogThreshold(options), false);
    eng::Log::SetCurrent(s->log.get());
    s->audio = std::make_unique<OpenAlAudio>();
    if (page.storeFile.empty()) {
        // The browser refused its storage: the game plays from memory and the menu says so.
        auto memory = std::make_unique<eng::MemoryStore>();
        memory->SetPersistent(false);
        s->store = std::move(memory);
    } else {
        eng::FileStore::Options store;
        store.mode = page.storeReadOnly ? eng::FileStore::Mode::ReadOnly : eng::FileStore::Mode::Own;
        // The page copies the file into the browser's storage after each write, off the frame.
        store.written = [] { EM_ASM({ if (Module.persist) Module.persist(); }); };
        s->store = std::make_unique<eng::FileStore>(page.storeFile, store);
    }
    s->clock = std::make_unique<eng::SystemClock>();
    s->random = std::make_unique<eng::Random>(options.seed);
    s->localization = std::make_unique<eng::Localization>(RUNNER_DATA_DIR "/locale");
    // No threads in the page: the simulated SDK reports from the frame loop.
    eng::SimulatedAdsSdk::Timing timing;
    timing.ownThread = false;
    auto simulated = std::make_unique<eng::SimulatedAdsSdk>(timing);
    // Taken before the move, which hands over ownership but leaves the object at the same address.
    ads = simulated.get();
    s->ads = std::move(simulated);
    s->device = std::make_unique<eng::Device>();
    s->device->SetSystemLanguage(page.language);
    s->device->SetUrlOpener([](const std::string& url) {
        EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    });
    return s;
}

} // namespace

WebLoop::WebLoop(const app::CommandLine& options, PageStart page) : _options(options), _page(std::move(page)) {}

// Members would otherwise be destroyed after this body, when the context is already gone, so the
// renderer and the world are released by hand first.
WebLoop::~WebLoop() {
    _frame.reset();
    _world.reset();
    if (_context) emscripten_webgl_destroy_context(_context);
}

bool WebLoop::Start() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE; // the planar shadows darken each pixel once
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    _context = emscripten_webgl_create_context(CANVAS, &attributes);
    // Failure comes back as zero or a negative number; storing 0 keeps the destructor from
    // destroying a context that was never made.
    if (_context <= 0) {
        _error = "this browser has no WebGL 2";
        _context = 0;
        return false;
    }
    // The renderer builds its shaders in the current context, so this has to come before it is
    // constructed.
    emscripten_webgl_make_context_current(_context);

    auto services = MakeWebServices(_options, _page, _ads);
    // The options may give no function at all. One that exists must run now, before the world
    // takes the services.
    if (std::function<void(eng::Services&)> configure = app::ConfigureServices(_options)) configure(*services);
    _world = std::make_unique<eng::World>(std::move(services));
    _frame = std::make_unique<frontend::FrameRenderer>(std::make_unique<frontend::StbTextFace>("/fonts"));
    if (!_frame->Valid()) {
        _error = "the shaders did not build";
        return false;
    }
    // Needs the world, and comes before input and scenes so that both start with a real screen
    // size and pointer scale.
    Resize();
    _input.Attach(*_world, CANVAS);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnFocus);

    content::RegisterScenes(*_world);
    if (_options.scene.empty()) content::Boot(*_world);
    else _world->LoadSceneNow(_options.scene);
    if (_options.autoplay) {
        app::Autoplay::Options bot = app::BotOptions(_options);
        bot.navigateMenus = true;
        // Held as shared_ptr<void>, which still deletes it as an Autoplay; Frame has to cast it
        // back to exactly that type.
        _bot = std::make_shared<app::Autoplay>(bot);
    }
    return true;
}

// Called at the start of each frame, so a rotated screen or a changed zoom is picked up without a
// resize event.
void WebLoop::Resize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(CANVAS, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    // A CSS width of 393 at a ratio of 2.75 is 1080.75, rounded to 1081 pixels. A collapsed canvas
    // still gets 1 by 1.
    const glm::ivec2 drawable(std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                              std::max(1, static_cast<int>(std::lround(cssHeight * ratio))));
    // Setting a canvas's size clears it and reallocates its buffer, even to the same values, so it
    // is done only on a change.
    if (drawable != _drawable) {
        _drawable = drawable;
        emscripten_set_canvas_element_size(CANVAS, drawable.x, drawable.y);
    }
    _world->GetServices().device->SetScreenSize(drawable.x, drawable.y);
    _input.SetSizes(glm::vec2(static_cast<float>(cssWidth), static_cast<float>(cssHeight)), drawable);
}

void WebLoop::SetFocus(bool focused) {
    // Switching tabs can report both a blur and a hidden page; the second report changes nothing
    // and stops here.
    if (_suspended == !focused) return;
    _suspended = !focused;
    // A hidden page may be closed without another word: what the game holds goes to storage now.
    if (!focused) eng::Prefs::Flush();
    // The game hears it at once: a run pauses before the frozen frames begin.
    _world->SetApplicationFocus(focused);
    if (eng::AudioOutput* audio = _world->GetServices().audio.get()) audio->SetPaused(_suspended);
    // Forgetting both timestamps keeps the time away out of the game and the statistics: after 30
    // seconds in the background the next step is 1/60 second, not 30.
    _lastMs = -1;
    _lastTickMs = -1;
}

EM_BOOL WebLoop::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<WebLoop*>(self)->SetFocus(!e->hidden);
    return EM_FALSE;
}

EM_BOOL WebLoop::OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
    // A window that loses focus while still visible is suspended as well.
    static_cast<WebLoop*>(self)->SetFocus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

void WebLoop::Tick(double nowMs) {
    if (_finished || _suspended) return;
    const bool fixed = _options.autoplay;
    if (!fixed && _lastMs >= 0) {
        // Pacing to the game's target rate: a display faster than it skips frames.
        const int target = _world->TargetFrameRate() > 0 ? _world->TargetFrameRate() : eng::Device::DEFAULT_TARGET_FRAME_RATE;
        // At a target of 60 the limit is 16.67 - 2 = 14.67 ms. A 120 Hz display calls after 8.33
        // ms, which is skipped, and again at 16.67 ms, which runs. A skipped call leaves _lastMs
        // alone, so the wait adds up.
        if (nowMs - _lastMs < 1000.0 / target - PACING_SLACK_MS) return;
    }
    // Autoplay advances by the same step however long the frame really took, so `seconds` there
    // counts game time.
    const double delta = fixed || _lastMs < 0 ? FIXED_DELTA : (nowMs - _lastMs) / 1000.0;
    // The whole frame as the page sees it: the game's work, the browser's drawing and the wait.
    if (_lastTickMs >= 0) _intervals.push_back(nowMs - _lastTickMs);
    _lastTickMs = nowMs;
    _lastMs = nowMs;
    // Adding 1/60 repeatedly drifts by tiny amounts; without the tolerance a 30 second run could
    // take 1801 frames instead of 1800. Zero seconds means no limit.
    if (_options.seconds > 0 && _clock >= _options.seconds - 1e-9) {
        Finish();
        return;
    }
    Frame(delta);
    _clock += delta;
}

// Input, bot and ad reports come before the step so that the world sees them in this same frame;
// drawing follows with the size Resize just set.
void WebLoop::Frame(double delta) {
    const double start = emscripten_get_now();
    Resize();
    _input.BeginFrame(_world->GetInput());
    if (_bot) std::static_pointer_cast<app::Autoplay>(_bot)->Update(*_world);
    // The SDK has no thread of its own here, so its reports are delivered by this call.
    if (_ads) _ads->Pump();
    _world->Step(delta);
    const double stepped = emscripten_get_now();
    _frame->Collect(*_world, static_cast<float>(_options.autoplay ? FIXED_DELTA : _world->UnscaledDeltaTime()));
    const double collected = emscripten_get_now();
    const int calls = _frame->Draw(*_world, _drawable);
    const double end = emscripten_get_now();
    if (_frames++ == 0) {
        // Read from the page's clock, so it includes the loading before Start.
        _stats.SetFirstFrameMs(end);
        std::printf("runner: first frame at %.0f ms\n", end);
    }
    // With start 100, collected 106 and end 109, the frame took 9 ms: 6 for the game, including
    // collecting, and 3 for drawing.
    _stats.Add({end - start, collected - start, end - collected, calls});
    (void)stepped;
}

// Setting _finished first makes later Ticks return at once. The intervals are between stepped
// frames, so unlike the frame times they include waiting for the display.
void WebLoop::Finish() {
    _finished = true;
    _world->Quit();
    std::vector<double> total, game;
    for (const frontend::FrameStats::Frame& f : _stats.Frames()) {
        total.push_back(f.totalMs);
        game.push_back(f.gameMs);
    }
    using frontend::FrameStats;
    std::printf("runner: stats {\"frames\":%zu,\"seconds\":%.2f,\"frameP50\":%.3f,\"frameP99\":%.3f,\"gameP50\":%.3f,"
                "\"gameP99\":%.3f,\"intervalP50\":%.3f,\"intervalP99\":%.3f}\n",
                total.size(), _clock, FrameStats::Percentile(total, 50), FrameStats::Percentile(total, 99),
                FrameStats::Percentile(game, 50), FrameStats::Percentile(game, 99), FrameStats::Percentile(_intervals, 50),
                FrameStats::Percentile(_intervals, 99));
}

// May be asked before a world or a run exists, so each source is checked and has a neutral value:
// an empty scene, lane 0, no coins.
std::string WebLoop::State() const {
    std::string scene = _world ? _world->ActiveScene().Name() : "";
    const Movement* movement = Movement::Instance;
    const PoliceZubbo* police = PoliceZubbo::Instance;
    // Lanes are 2 units apart: a posSide of -2, 0 or 2 gives lane -1, 0 or 1, and a position in
    // between rounds to the nearest.
    const int lane = movement ? static_cast<int>(std::lround(movement->posSide / 2)) : 0;
    const bool running = police && police->wasStart;
    const int runCoins = GameManager::Instance ? GameManager::Instance->_coinBattle : 0;
    const eng::Localization* localization = eng::Localization::Current();
    // Null when the game plays from memory; then nothing is set aside or unwritten.
    const auto* file = _world ? dynamic_cast<const eng::FileStore*>(_world->GetServices().store.get()) : nullptr;
    const std::string setAside = file ? file->SetAsidePath() : std::string();
    const bool unwritten = file && file->HasUnwritten();
    char line[640];
    std::snprintf(line, sizeof line,
                  "{\"frames\":%llu,\"scene\":\"%s\",\"running\":%s,\"lane\":%d,\"runCoins\":%d,\"wallet\":%d,\"locale\":\"%s\","
                  "\"setAside\":\"%s\",\"unwritten\":%s,\"suspended\":%s,\"finished\":%s}",
                  static_cast<unsigned long long>(_frames), scene.c_str(), running ? "true" : "false", lane, runCoins,
                  eng::Prefs::GetInt("Coin", 0), localization ? localization->SelectedLocale().c_str() : "", setAside.c_str(), unwritten ? "true" : "false",
                  _suspended ? "true" : "false", _finished ? "true" : "false");
    return line;
}

} // namespace web

namespace web {

// Searches the items collected for the last drawn frame. When several objects share the name, the
// first in draw order is returned.
std::string WebLoop::WidgetRect(std::string_view name) const {
    if (!_frame || !_world) return "{}";
    for (const eng::UiDrawItem& item : _frame->UiItems()) {
        if (!item.object || item.object->Name() != name) continue;
        const eng::UiSystem& ui = _world->Ui();
        const glm::vec2 low = ui.CanvasToScreen(item.rect.min), high = ui.CanvasToScreen(item.rect.max);
        double cssWidth = 0, cssHeight = 0;
        emscripten_get_element_css_size(CANVAS, &cssWidth, &cssHeight);
        // Undoes the pixel ratio: 400 CSS pixels over 800 drawable ones gives 0.5. The floor of 1
        // avoids dividing by zero before a size is known.
        const double toCss = cssWidth / std::max(1, _drawable.x);
        char line[160];
        // Screen y grows upwards and CSS y downwards, so the top edge comes from high.y: with a
        // height of 1600 and high.y at 1500, y is 100 * 0.5 = 50.
        std::snprintf(line, sizeof line, "{\"x\":%.1f,\"y\":%.1f,\"width\":%.1f,\"height\":%.1f}", low.x * toCss,
                      (_drawable.y - high.y) * toCss, (high.x - low.x) * toCss, (high.y - low.y) * toCss);
        return line;
    }
    return "{}";
}

std::string WebLoop::DrawnButtons() const {
    std::string out = "[";
    if (_frame) {
        for (const eng::UiDrawItem& item : _frame->UiItems()) {
            const eng::Button* button = item.object ? item.object->GetComponent<eng::Button>() : nullptr;
            // A button that cannot be pressed now is left out, so the list names only what a tap
            // can work.
            if (!button || !button->interactable) continue;
            // Longer than the opening bracket means a name is already in.
            if (out.size() > 1) out += ',';
            // Object names are the game's own identifiers: letters, digits and underscores.
            out += '"' + item.object->Name() + '"';
        }
    }
    return out + "]";
}

} // namespace web
