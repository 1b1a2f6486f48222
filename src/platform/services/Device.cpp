/*
 * Implements the device settings that need checking before they are stored, and the opening of
 * external links. Bad input is logged, then either held to the nearest valid value or dropped with
 * the old state kept.
 */
#include "platform/services/Device.h"

#include <algorithm>

#include "platform/services/Log.h"

namespace eng {

std::atomic<Device*> Device::_current{nullptr};

std::string_view Device::QualityName(int level) const {
    if (level < 0 || level >= QualityCount()) return {};
    return QUALITY_NAMES[static_cast<std::size_t>(level)];
}

void Device::SetQualityLevel(int level) {
    // Six presets make the range 0 to 5, so 9 becomes 5 and -1 becomes 0.
    const int held = std::clamp(level, 0, QualityCount() - 1);
    if (held != level) Debug::LogWarning("Device: quality level " + std::to_string(level) + " held to " + std::to_string(held));
    if (held == _quality) return;
    // Stored before the event, so a handler that reads the level back sees the new one.
    _quality = held;
    QualityChanged.Invoke(held);
}

void Device::SetScreenSize(int width, int height) {
    // One bad side rejects both, so width and height always change together.
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("Device: ignored screen size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    _width = width;
    _height = height;
}

bool Device::IsSafeUrl(std::string_view url) {
    const std::size_t colon = url.find(':');
    // A colon at index 0 would mean an empty scheme.
    if (colon == std::string_view::npos || colon == 0) return false;
    auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!isAlpha(url[0])) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    if (colon + 1 == url.size()) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, UTF-8 bytes above 0x7f would be negative where char is signed and be
        // refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool Device::OpenURL(std::string_view url) {
    if (!IsSafeUrl(url)) {
        Debug::LogWarning("Device: refused to open URL \"" + std::string(url) + "\"");
        return false;
    }
    // Kept even when no opener is set; the call then still returns true.
    _lastUrl = url;
    if (_opener) _opener(_lastUrl);
    return true;
}

Device* Device::Current() {
    return _current.load(std::memory_order_acquire);
}

void Device::SetCurrent(Device* device) {
    _current.store(device, std::memory_order_release);
}

} // namespace eng
