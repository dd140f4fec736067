#pragma once
// engine::Screen: the device screen. Its size is what the UI canvases fill;
// tests and the client's start-up set the device's native size; the game
// changes the render resolution with SetResolution. Reset with the world
// (1280 x 720, full screen).
namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static bool fullScreen();
    // Changes the render resolution.
    static void SetResolution(int width, int height, bool fullScreen);
    // The device's own display size (what the screen shows before any
    // SetResolution).
    static int nativeWidth();
    static int nativeHeight();
    // Sets the device size; the render resolution follows it.
    static void SetNativeSize(int width, int height);
    // Number of SetResolution calls since the world was reset.
    static int resolutionChanges();
    static void Reset();
};

}  // namespace engine
