// What every cairo surface of the lesson's shares: drawn into memory, then
// finished, so that a failure anywhere in it is known at the end.
#pragma once

#include <cairo.h>

#include <string>

namespace lesson::pdf {

// For cairo's streams: the closure is the std::string to append to.
inline cairo_status_t AppendToString(void* closure, const unsigned char* data,
                                     unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Ends the surface and its stream; false if any of it failed.
inline bool Finish(cairo_surface_t* surface) {
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace lesson::pdf
