#pragma once
#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "media/FrameStats.h"
#include "frontend/Frontend.h"
#include "frontend/GlWindow.h"
#include "frontend/InputMapper.h"
#include "media/FrameRenderer.h"

namespace frontend {

// One run of the game in a window: events in, the world stepped, the scene and the UI drawn,
// frames paced; stops when the window closes or the time is up.
class GameLoop {
public:
    explicit GameLoop(const Options& options);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    int Run();

private:
    bool Start();
    void HandleEvents();
    void Frame(double realDelta);
    int Render(eng::World& world);
    void SyncTextInput();
    bool SaveScreenshot(const std::string& path);
    std::string SaveFolder() const;

    Options _options;
    GlWindow _window;
    std::unique_ptr<eng::World> _world;
    std::unique_ptr<FrameRenderer> _frame;
    InputMapper _input;
    FrameStats _stats;
    std::string _savePath;
    bool _fixedStep = false;
    bool _quit = false;
    bool _suspended = false; // focus lost or minimised: no stepping, sound paused
    bool _textInput = false;
    bool _screenshotRequested = false;
    double _gameMs = 0;
    double _driverMs = 0;
    double _clock = 0;
    GLsync _inFlight = nullptr;
};

} // namespace frontend
