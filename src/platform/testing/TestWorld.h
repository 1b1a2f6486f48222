#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"

namespace eng {

class MemoryStore;
class FixedClock;
class RecordingAudio;
class ScriptedAdsSdk;
class Log;
class Device;
class Localization;
class Tally;

enum class SwipeDirection { Left, Right, Up, Down };

// A headless world for tests: in-memory store, fixed clock, seeded random, recording audio and
// the scripted ads SDK. It runs frames of 1/60 s, feeds the pointer and keys through the same
// input queue the frontend uses, and finds objects by name whether active or not. One test world
// (like one world) runs at a time.
class TestWorld {
public:
    static constexpr double FRAME = 1.0 / 60.0;
    // Frames RunFixedSteps waits without a single physics step before it gives up (ten seconds
    // of real time, longer than any pause the game makes on its own).
    static constexpr int MAX_STALLED_FRAMES = 600;

    struct Options {
        unsigned seed = 1;
        std::int64_t unixTime = Services::HEADLESS_START_TIME;
        std::function<void(World&)> registerScenes;
        // Where the locale tables are read from; empty keeps the headless default. Loading still
        // starts only when the game initialises the localization, as it would on a device.
        std::string localeDirectory;
    };

    TestWorld();
    explicit TestWorld(Options options);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    World& GetWorld() { return *_world; }
    MemoryStore& Store();
    FixedClock& Clock();
    RecordingAudio& Audio();
    ScriptedAdsSdk& Ads();
    Log& GetLog();
    Device& GetDevice();
    Tally& Counts();
    Localization& GetLocalization();

    // Running. After every frame the layout groups are arranged, as drawing would.
    void LoadScene(std::string_view name); // loads now, then runs one frame
    void RunFrames(int n, double dt = FRAME);
    void RunSeconds(double seconds); // whole frames of 1/60 s, rounded up
    // Runs frames until n more physics steps have run; false when the steps stall (time scale 0).
    bool RunFixedSteps(int n);
    // True as soon as pred holds (checked before the first frame too); false after maxSeconds.
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds);

    // Input in window pixels, y up. Tap: down, a frame, up, a frame. Swipe: down at start and a
    // frame, then `frames` frames moving evenly to the end point, then up and a frame.
    glm::vec2 ScreenCentre();
    void Tap() { Tap(ScreenCentre()); }
    void Tap(glm::vec2 pixels);
    void Swipe(SwipeDirection direction, float lengthPx, std::optional<glm::vec2> start = std::nullopt, int frames = 4);
    void PointerDown(glm::vec2 pixels);
    void PointerMove(glm::vec2 pixels);
    void PointerUp(glm::vec2 pixels);
    void PressKey(Key key); // down for a frame, up the next

    // UI by object name. They act at once and run no frame; on failure they return false (or an
    // empty text) and LastError() says why.
    bool PressButton(std::string_view objectName);
    bool TypeInto(std::string_view objectName, std::string_view text);
    std::string LabelText(std::string_view objectName);
    const std::string& LastError() const { return _lastError; }

    // By name over all loaded objects, inactive ones too; an active match wins over an inactive
    // one of the same name.
    GameObject* Find(std::string_view name) const;
    template <class T> T* Get(std::string_view name) const {
        GameObject* o = Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }

private:
    void Frame(double dt);
    bool Fail(std::string message);
    // Why a found object cannot take input: "" when it can.
    static std::string InactiveReason(const GameObject& object);

    std::unique_ptr<World> _world;
    std::string _lastError;
};

} // namespace eng
