#include <gtest/gtest.h>

#include "frontend/GlWindow.h"

namespace {

// Full screen takes the desktop's size at creation, so the surface matches the screen whether or
// not a window manager resizes the window; without a known desktop it keeps the asked size.
TEST(GlWindow, FullScreenWindowsAreMadeAtTheDesktopsSize) {
    struct Case {
        bool fullscreen;
        glm::ivec2 desktop;
        glm::ivec2 made;
    };
    const Case cases[] = {{true, {1080, 1920}, {1080, 1920}}, {true, {2560, 1440}, {2560, 1440}}, {true, {0, 0}, {540, 960}},
                          {false, {1080, 1920}, {540, 960}}};
    for (const Case& c : cases) {
        frontend::GlWindow::Settings s;
        s.fullscreen = c.fullscreen;
        EXPECT_EQ(frontend::GlWindow::CreationSize(s, c.desktop), c.made) << c.fullscreen << " " << c.desktop.x;
    }
}

TEST(GlWindow, OnlyDriversWithADisplayCountAsOne) {
    for (const char* driver : {"x11", "wayland", "KMSDRM", "cocoa", "windows"}) EXPECT_TRUE(frontend::GlWindow::IsDisplayDriver(driver)) << driver;
    for (const char* driver : {"offscreen", "dummy", ""}) EXPECT_FALSE(frontend::GlWindow::IsDisplayDriver(driver)) << driver;
    EXPECT_FALSE(frontend::GlWindow::IsDisplayDriver(nullptr));
}

} // namespace
