/*
 * Reaches through a console's impl_ to its SDL window and scaler, reading state back or changing
 * it through SDL. Nothing is stored here, so each call sees the window as it is then. A resize can
 * call LayoutChanged itself, while a close request only queues an event.
 */
#include "SdlProbe.h"

#include <SDL.h>

#include <cstring>

#include "console/backends/SdlConsoleImpl.h"

namespace console {

std::uint32_t SdlProbe::WindowPixel(const SdlConsole& window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window.impl_->window);
    // Outside the surface, or without one, the result is 0, the same as a black pixel.
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    SDL_LockSurface(surface);
    Uint32 pixel = 0;
    std::memcpy(&pixel,
                static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch +
                    x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    SDL_UnlockSurface(surface);
    // Red 0x12, green 0x34 and blue 0x56 give 0x123456, whatever the surface's own pixel format.
    return static_cast<std::uint32_t>(r) << 16 | g << 8 | b;
}

void SdlProbe::Resize(SdlConsole& window, int width, int height, bool tellLayout) {
    // Smaller than the minimum too, as a window manager that ignores it would.
    SDL_Window* shown = window.impl_->window;
    // SDL holds a window to its minimum size, so the minimum drops first.
    SDL_SetWindowMinimumSize(shown, 1, 1);
    SDL_SetWindowSize(shown, width, height);
    // Setting a minimum above the current size would make SDL enlarge the window again, so after a
    // small resize it stays at 1 by 1.
    if (width >= kFrameWidth && height >= kFrameHeight)
        SDL_SetWindowMinimumSize(shown, kFrameWidth, kFrameHeight);
    if (tellLayout) window.LayoutChanged();
}

SdlProbe::Geometry SdlProbe::WindowGeometry(const SdlConsole& window) {
    Geometry g;
    SDL_Window* shown = window.impl_->window;
    SDL_GetWindowPosition(shown, &g.x, &g.y);
    SDL_GetWindowSize(shown, &g.width, &g.height);
    if (SDL_GetWindowBordersSize(shown, &g.borderTop, &g.borderLeft, &g.borderBottom,
                                 &g.borderRight) != 0)
        g.borderTop = g.borderLeft = g.borderBottom = g.borderRight = 0;
    const FrameLayout& layout = window.impl_->scaler.Layout();
    g.frameX = layout.x;
    g.frameY = layout.y;
    g.frameWidth = layout.width;
    g.frameHeight = layout.height;
    g.wholeScale = layout.wholeScale;
    return g;
}

void SdlProbe::RequestClose() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

bool SdlProbe::Fullscreen(const SdlConsole& window) {
    // SDL's desktop fullscreen flag contains this bit, so both fullscreen modes count.
    return SDL_GetWindowFlags(window.impl_->window) & SDL_WINDOW_FULLSCREEN;
}

}  // namespace console
