// Prints how many pixels of the X server's current pointer image can be seen (alpha above 0).
// Screenshots of an X server never show the pointer, so the end-to-end tests ask XFixes instead.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cursor_pixels: cannot open the display\n");
        return 1;
    }
    int event_base = 0;
    int error_base = 0;
    XFixesCursorImage* image = XFixesQueryExtension(display, &event_base, &error_base)
                                   ? XFixesGetCursorImage(display)
                                   : nullptr;
    if (!image) {
        std::fprintf(stderr, "cursor_pixels: no XFixes cursor image\n");
        return 1;
    }
    long visible = 0;
    for (int i = 0; i < image->width * image->height; ++i)
        visible += (image->pixels[i] >> 24 & 0xff) != 0;  // pixels are ARGB in the low 32 bits
    std::printf("%ld\n", visible);
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
