/*
 * Runs one session of the game. Start opens the window and builds the services, the world and the
 * renderer on top of it; Run then calls Frame until a quit or the end of the asked time. A frame
 * hands SDL events to the world or the input mapper, steps the world once, draws, takes
 * screenshots and swaps, while a suspended frame stops after the events and the sound. Offscreen
 * and autoplay runs take fixed steps with no pacing; other runs use measured time and sleep when
 * vsync does not pace them.
 */
#include "frontend/GameLoop.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <thread>

#include <GLES3/gl3.h>

#include "frontend/AppFocus.h"
#include "frontend/Png.h"
#include "frontend/SdlTextFace.h"
#include "frontend/StderrCapture.h"
#include "platform/core/World.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace frontend {
namespace {

using SteadyClock = std::chrono::steady_clock;

double MsBetween(SteadyClock::time_point a, SteadyClock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

constexpr double FIXED_DELTA = 1.0 / 60.0;

} // namespace

GameLoop::GameLoop(const Options& options) : _options(options) {
    // Scripted runs advance by the same step whatever the machine's speed, so Run neither measures
    // time nor sleeps for them.
    _fixedStep = options.offscreen || options.autoplay;
}

GameLoop::~GameLoop() {
    // The fence is a raw handle that no member frees. Its context belongs to _window, which is
    // destroyed only after this body has run.
    if (_inFlight) glDeleteSync(_inFlight);
    // GL objects go while the context is alive; the world goes before the services it holds.
    _frame.reset();
    _world.reset();
}

// A bare "save.db" has no parent folder; "." then keeps SaveFolder() + "/screenshot-..." in the
// working directory instead of at the root of the disk.
std::string GameLoop::SaveFolder() const {
    const std::filesystem::path folder = std::filesystem::path(_savePath).parent_path();
    return folder.empty() ? "." : folder.string();
}

// The order matters: the renderer needs the context that the window makes current, the world takes
// over the services, and the screen size is set before the scenes are registered and booted. On
// false, Run picks the exit code from NoDisplay().
bool GameLoop::Start() {
    GlWindow::Settings settings;
    settings.width = _options.width;
    settings.height = _options.height;
    settings.offscreen = _options.offscreen;
    settings.fullscreen = _options.fullscreen;
    // Video drivers print their probing straight to stderr too (Wayland's missing runtime folder).
    StderrCapture capture;
    const bool opened = _window.Open(settings);
    for (const std::string& line : capture.Finish()) eng::Debug::Log("video driver: " + line);
    if (!opened) {
        if (_window.NoDisplay())
            std::fprintf(stderr, "%s\n", NO_DISPLAY_MESSAGE);
        else
            std::fprintf(stderr, "runner: cannot open a window (%s); without a display use --offscreen (drawn, no window) "
                                 "or --headless (not drawn)\n",
                         _window.Error().c_str());
        eng::Debug::Log("window: " + _window.Error());
        return false;
    }
    const glm::ivec2 points = _window.WindowPoints(), pixels = _window.DrawablePixels();
    eng::Debug::Log("window: " + std::to_string(points.x) + "x" + std::to_string(points.y) + " points, drawn at " +
                    std::to_string(pixels.x) + "x" + std::to_string(pixels.y) + " pixels on " + SDL_GetCurrentVideoDriver());

    _savePath = _options.savePath;
    if (_savePath.empty()) {
        // SDL's path ends with a separator, so the file name is appended directly. The string is
        // the caller's to free, and a null one falls back to the working directory.
        char* pref = SDL_GetPrefPath("Runner", "Runner");
        _savePath = std::string(pref ? pref : "./") + "save.db";
        SDL_free(pref);
    }

    auto services = MakeDesktopServices(_savePath, _options.seed, _options.logThreshold);
    // Offscreen frames are of exactly 1/60 s, and its dates stand still as headless ones do, so a
    // picture of the daily rewards or the events does not change with the day it is taken.
    if (_options.offscreen) services->clock = std::make_unique<eng::FixedClock>(eng::Services::HEADLESS_START_TIME);
    if (_options.configureServices) _options.configureServices(*services);
    // The services move into the world here; from now on they are reached through GetServices(),
    // as `services` is empty.
    _world = std::make_unique<eng::World>(std::move(services));
    _frame = std::make_unique<FrameRenderer>(std::make_unique<SdlTextFace>());
    if (!_frame->Valid()) {
        std::fprintf(stderr, "runner: the shaders did not build on %s\n", _window.RendererName().c_str());
        return false;
    }

    eng::Device& device = *_world->GetServices().device;
    const glm::ivec2 size = _window.DrawablePixels();
    device.SetScreenSize(size.x, size.y);
    _input.SetSizes(_window.WindowPoints(), size);
    if (_options.registerScenes) _options.registerScenes(*_world);
    if (_options.boot) _options.boot(*_world);
    return true;
}

// An event stops at the first branch that takes it. Focus changes, other window events and typed
// text never reach the mapper; keys do, even after they have edited a field.
void GameLoop::HandleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The offscreen driver's windows have no focus to lose.
        if (const std::optional<bool> focus = FocusChange(e); focus && !_options.offscreen) {
            _suspended = !*focus;
            // The game hears it at once: a run pauses before the frozen frames begin.
            _world->SetApplicationFocus(*focus);
            continue;
        }
        // Resizes need no handling here, because Frame reads the window's sizes afresh every time.
        if (e.type == SDL_WINDOWEVENT) continue;
        if (e.type == SDL_TEXTINPUT) {
            if (eng::InputField* field = _world->Ui().FocusedField()) field->AppendText(e.text.text);
            continue;
        }
        // _textInput dates from the last SyncTextInput, and an earlier event of this same loop may
        // have ended the edit, so the field is asked for again before use.
        if (e.type == SDL_KEYDOWN && _textInput) {
            if (eng::InputField* field = _world->Ui().FocusedField()) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) field->Backspace();
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) field->EndEdit();
            }
        }
        switch (_input.Handle(e, _world->GetInput())) {
        case InputMapper::Action::Quit: _quit = true; break;
        case InputMapper::Action::Screenshot: _screenshotRequested = true; break;
        case InputMapper::Action::None: break;
        }
    }
}

// Called after the step, which may have moved the focus. SDL is told only when the state changes,
// the mapper every time.
void GameLoop::SyncTextInput() {
    const eng::InputField* field = _world->Ui().FocusedField();
    const bool want = field != nullptr;
    _input.SetTextEditing(want);
    if (want == _textInput) return;
    _textInput = want;
    if (want) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

int GameLoop::Render(eng::World& world) {
    const auto waitStart = SteadyClock::now();
    // At most one frame in flight: a driver that queues frames without end (the software one
    // offscreen) would otherwise hold the memory of every frame it has not drawn yet.
    if (_inFlight) {
        // The flush bit gets the fence submitted, as an unsubmitted one would never signal. The
        // wait is limited to 1,000,000,000 ns, one second, after which the frame goes on either
        // way.
        glClientWaitSync(_inFlight, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
        glDeleteSync(_inFlight);
        _inFlight = nullptr;
    }
    const auto t0 = SteadyClock::now();
    _driverMs += MsBetween(waitStart, t0);
    const glm::ivec2 screen = _window.DrawablePixels();
    // Collecting counts as the game's time, while the fence wait before it and the drawing after
    // it count as the driver's.
    _frame->Collect(world, _fixedStep ? static_cast<float>(FIXED_DELTA) : static_cast<float>(world.UnscaledDeltaTime()));
    const auto t1 = SteadyClock::now();
    const int calls = _frame->Draw(world, screen);
    const auto t2 = SteadyClock::now();
    _gameMs += MsBetween(t0, t1);
    _driverMs += MsBetween(t1, t2);
    return calls;
}

void GameLoop::Frame(double realDelta) {
    const auto start = SteadyClock::now();
    _gameMs = _driverMs = 0;
    HandleEvents();
    eng::Device& device = *_world->GetServices().device;
    const glm::ivec2 size = _window.DrawablePixels();
    device.SetScreenSize(size.x, size.y);
    _input.SetSizes(_window.WindowPoints(), size);

    // Set before the early return below, so that losing focus silences the sound and regaining it
    // brings the sound back.
    if (eng::AudioOutput* audio = _world->GetServices().audio.get()) audio->SetPaused(_suspended);
    if (_suspended) return;

    const auto stepStart = SteadyClock::now();
    // Comes after HandleEvents has queued this frame's input and before the step that reads it.
    _input.BeginFrame(_world->GetInput());
    if (_options.beforeStep) _options.beforeStep(*_world);
    _world->Step(realDelta);
    _gameMs += MsBetween(stepStart, SteadyClock::now());
    SyncTextInput();
    if (device.QuitRequested()) _quit = true;

    const std::string shot = _options.screenshotAfterFrame ? _options.screenshotAfterFrame(*_world) : std::string();
    // A skipped frame adds nothing to the statistics, and a screenshot asked for by key stays
    // pending until a frame is drawn.
    if (shot.empty() && _options.drawOnlyScreenshots) return;
    const int calls = Render(*_world);
    const auto swapStart = SteadyClock::now();
    // Every screenshot is read before Swap, since the back buffer's contents are undefined after
    // it.
    if (_screenshotRequested) {
        _screenshotRequested = false;
        const std::string path = SaveFolder() + "/screenshot-" + std::to_string(std::time(nullptr)) + ".png";
        if (SaveScreenshot(path)) eng::Debug::Log("screenshot saved to " + path);
    }
    if (!shot.empty() && !SaveScreenshot(shot)) std::fprintf(stderr, "runner: could not write %s\n", shot.c_str());
    // Run adds this frame to _clock only afterwards, so it is counted in here. For a fixed run of
    // 1 s, frame 59 has about 59/60 + 1/60 = 1; the 1e-9 absorbs the rounding of the summed steps.
    const bool last = _options.seconds > 0 && _clock + realDelta >= _options.seconds - 1e-9;
    if (last && !_options.screenshotPath.empty() && !SaveScreenshot(_options.screenshotPath))
        std::fprintf(stderr, "runner: could not write %s\n", _options.screenshotPath.c_str());
    // Placed after all of the frame's drawing; the next Render waits on it before it submits more.
    _inFlight = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    _window.Swap();
    const auto end = SteadyClock::now();
    _driverMs += MsBetween(swapStart, end);
    if (_stats.Count() == 0) _stats.SetFirstFrameMs(FrameStats::MsSinceProcessStart());
    _stats.Add({MsBetween(start, end), _gameMs, _driverMs, calls, _stats.SceneIndex(_world->ActiveScene().Name())});
}

bool GameLoop::SaveScreenshot(const std::string& path) {
    const glm::ivec2 size = _window.DrawablePixels();
    Picture picture{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
    std::vector<std::uint8_t> rows(picture.rgba.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL rows run bottom-up, pictures top-down; the back buffer's alpha is not the picture's.
    const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
    // With a height of 960, picture row 0 is copied from GL row 959 and row 959 from GL row 0.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&rows[static_cast<std::size_t>(size.y - 1 - y) * stride], stride, &picture.rgba[static_cast<std::size_t>(y) * stride]);
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    // The error code keeps a failure here from throwing; the result returned is that of writing
    // the file.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return WritePng(path, picture);
}

int GameLoop::Run() {
    if (!Start()) return _window.NoDisplay() ? 1 : 2;
    // Frames are counted rather than summed time compared, so rounding cannot add or drop one: 2 s
    // gives 120 frames. With 0 seconds the count is not used and only a quit ends the loop.
    const int fixedFrames = static_cast<int>(std::lround(_options.seconds / FIXED_DELTA));
    // Taken after Start, so the loading time does not land in the first step.
    auto previous = SteadyClock::now();
    for (int frame = 0; !_quit; ++frame) {
        if (_fixedStep) {
            if (_options.seconds > 0 && frame >= fixedFrames) break;
            Frame(FIXED_DELTA);
            _clock += FIXED_DELTA;
            continue;
        }
        const auto now = SteadyClock::now();
        const double delta = std::chrono::duration<double>(now - previous).count();
        // Moves on during suspended frames too, so the first step after resuming gets about the
        // last wait, not the whole pause. The suspended time still counts towards `seconds`.
        previous = now;
        if (_options.seconds > 0 && _clock >= _options.seconds) break;
        Frame(delta);
        _clock += delta;
        if (_suspended) {
            // The null pointer leaves the event in the queue for HandleEvents to poll. The wait
            // keeps a suspended game from spinning, yet wakes it as soon as something arrives.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        // Frame pacing to the game's target rate; vsync, where there is one, does the rest.
        const int target = _world->TargetFrameRate() > 0 ? _world->TargetFrameRate() : eng::Device::DEFAULT_TARGET_FRAME_RATE;
        // Measured from the frame's start, so its work is part of the interval: at a target of 30,
        // a frame that took 10 ms sleeps about 23 ms more. With vsync and a target of 60 or above,
        // the swap alone does the waiting.
        const auto due = now + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / target));
        if (!_window.HasVsync() || target < 60) std::this_thread::sleep_until(due);
    }
    _world->Quit();
    if (_options.stats) std::printf("%s", _stats.Report().c_str());
    return 0;
}

} // namespace frontend
