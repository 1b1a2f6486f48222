#pragma once

namespace frontend {

// What each graphics quality level costs the renderer. Levels follow the device's quality index:
// 0 is the low preset the settings panel's "low graphics" picks, 2 the default high one.
struct QualityPreset {
    float resolutionScale; // of the 3D scene; the UI is always drawn at full resolution
    float particleScale;   // share of each burst's particles drawn
    bool fog;
    bool shadows;
    bool smoothShading;    // round shapes lit per pixel from smooth normals, else per face
};

inline QualityPreset QualityForLevel(int level) {
    if (level <= 0) return {0.6f, 0.35f, false, false, false};
    if (level == 1) return {0.8f, 0.6f, true, false, true};
    return {1.0f, 1.0f, true, true, true};
}

} // namespace frontend
