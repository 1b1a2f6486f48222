#pragma once
#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace eng {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

// What the game asks of the device: graphics quality, network, language, screen, frame rate,
// external links and quitting. The frontend sets the real values; headless keeps the defaults.
class Device {
public:
    static constexpr std::array<std::string_view, 6> QUALITY_NAMES = {"Very Low", "Low",       "Medium",
                                                                      "High",     "Very High", "Ultra"};
    static constexpr int DEFAULT_QUALITY = 3;
    static constexpr int DEFAULT_SCREEN_WIDTH = 1080;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 1920;
    static constexpr int DEFAULT_TARGET_FRAME_RATE = 60;

    int QualityLevel() const { return _quality; }
    int QualityCount() const { return static_cast<int>(QUALITY_NAMES.size()); }
    std::string_view QualityName(int level) const;
    // Held within the presets; QualityChanged(level) is raised when the level changes.
    void SetQualityLevel(int level);
    Event<int> QualityChanged;

    NetworkReachability Reachability() const { return _reachability; }
    void SetReachability(NetworkReachability reachability) { _reachability = reachability; }

    const std::string& SystemLanguage() const { return _language; }
    void SetSystemLanguage(std::string_view language) { _language = language; }

    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }
    void SetScreenSize(int width, int height);

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Hands the URL to the opener as data (never to a shell). Only "scheme:rest" without spaces or
    // control characters is accepted; anything else is logged and dropped. False when dropped.
    bool OpenURL(std::string_view url);
    const std::string& LastOpenedUrl() const { return _lastUrl; }
    void SetUrlOpener(std::function<void(const std::string&)> opener) { _opener = std::move(opener); }

    bool QuitRequested() const { return _quit; }
    void RequestQuit() { _quit = true; }

    static bool IsSafeUrl(std::string_view url);

    static Device* Current();
    static void SetCurrent(Device* device);

private:
    int _quality = DEFAULT_QUALITY;
    NetworkReachability _reachability = NetworkReachability::ViaLocalArea;
    std::string _language = "English";
    int _width = DEFAULT_SCREEN_WIDTH;
    int _height = DEFAULT_SCREEN_HEIGHT;
    int _targetFrameRate = DEFAULT_TARGET_FRAME_RATE;
    std::string _lastUrl;
    std::function<void(const std::string&)> _opener;
    bool _quit = false;

    static std::atomic<Device*> _current;
};

} // namespace eng
