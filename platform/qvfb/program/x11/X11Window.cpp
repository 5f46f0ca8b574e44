// The screen window on an X display (libX11). The segment is read, never
// written: the kit draws, we convert the changed rectangle into an XImage
// of the display's visual and put it into the window.

#include "platform/qvfb/program/ScreenWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace qvfb {

namespace {

// X key codes are Linux key codes + 8.
constexpr int kXKeycodeOffset = 8;

// Xlib hands the I/O error handler nothing but the Display, so the callback has to live in a
// global. It holds one callback: SetCallbacks fills it and the window's destructor clears it.
std::function<void()> gOnLost;

int OnIoError(Display*)
{
    std::fprintf(stderr, "qvfb: lost the X display\n");
    if (gOnLost)
        gOnLost();
    // Xlib ends the process itself once this handler returns, so gOnLost is the last chance to
    // clean up. _exit skips static destructors and atexit handlers, which might touch the dead
    // connection.
    _exit(1);
}

// X counts left, middle, right as 1, 2, 3, while the record bits are left 1, right 2, middle 4, so
// each button is mapped by name. Zero means the button is not reported.
uint32_t ButtonBit(unsigned button)
{
    switch (button) {
    case Button1: return kButtonLeft;
    case Button2: return kButtonMiddle;
    case Button3: return kButtonRight;
    default: return 0;  // wheel and extra buttons
    }
}

uint32_t HeldButtons(unsigned state)
{
    return ((state & Button1Mask) ? kButtonLeft : 0) | ((state & Button2Mask) ? kButtonMiddle : 0) |
           ((state & Button3Mask) ? kButtonRight : 0);
}

// One channel of a TrueColor visual: an 8-bit value scaled into the mask.
unsigned long Channel(uint8_t value, unsigned long mask)
{
    // An empty mask has no set bit, and the search for the lowest one below would not end.
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long max = mask >> shift;
    // Adding 127 rounds to the nearest step. With mask 0xF800 the shift is 11 and max is 31: value
    // 135 gives (4185 + 127) / 255 = 16, stored as 0x8000.
    return ((value * max + 127) / 255) << shift;
}

class CX11Window : public CScreenWindow {
public:
    // Takes over dpy, which the destructor closes. The segment is only borrowed and must stay
    // attached as long as the window lives.
    CX11Window(Display* dpy, const SQvfbOptions& o, const uint8_t* segment)
        : dpy_(dpy), segment_(segment), width_(o.width), height_(o.height)
    {
    }

    // Also runs after an Init that gave up halfway, hence the checks. The display is closed after
    // everything that was made on it.
    ~CX11Window() override
    {
        if (image_)
            XDestroyImage(image_);  // frees the pixel data too
        if (gc_)
            XFreeGC(dpy_, gc_);
        if (win_)
            XDestroyWindow(dpy_, win_);
        XCloseDisplay(dpy_);
        // The handler and the callback go last, so a connection lost while the resources are being
        // freed still reaches OnIoError.
        XSetIOErrorHandler(nullptr);
        gOnLost = nullptr;
    }

    bool Init(const SQvfbOptions& o)
    {
        const int screen = DefaultScreen(dpy_);
        Visual* visual = DefaultVisual(dpy_, screen);
        // The lookup table is built from the visual's channel masks, which describe a pixel only
        // for TrueColor.
        if (visual->c_class != TrueColor) {
            std::fprintf(stderr, "qvfb: the X display has no TrueColor visual, running headless\n");
            return false;
        }
        const int depth = DefaultDepth(dpy_, screen);
        // Xlib works out bytes_per_line from the width and the 32-bit padding, so the pixel memory
        // can be sized only after the image exists. It must come from malloc or calloc because
        // XDestroyImage frees it.
        image_ = XCreateImage(dpy_, visual, depth, ZPixmap, 0, nullptr, width_, height_, 32, 0);
        if (image_)
            image_->data = static_cast<char*>(std::calloc(static_cast<size_t>(image_->bytes_per_line), height_));
        if (!image_ || !image_->data) {
            std::fprintf(stderr, "qvfb: cannot make the window image, running headless\n");
            return false;
        }
        // One entry for each 16-bit pixel value, so Convert needs a table read per pixel and no
        // scaling.
        lookup_.resize(65536);
        for (uint32_t p = 0; p < 65536; ++p) {
            const SRgb c = PixelToRgb(static_cast<uint16_t>(p));
            lookup_[p] =
                Channel(c.r, visual->red_mask) | Channel(c.g, visual->green_mask) | Channel(c.b, visual->blue_mask);
        }

        win_ = XCreateSimpleWindow(dpy_, RootWindow(dpy_, screen), o.left, o.top, width_, height_, 0,
                                   BlackPixel(dpy_, screen), BlackPixel(dpy_, screen));
        XSizeHints* hints = XAllocSizeHints();
        if (hints) {
            // Equal minimum and maximum sizes ask the window manager to keep the window at the
            // size of the frame buffer.
            hints->flags = USPosition | PPosition | PMinSize | PMaxSize;
            hints->x = o.left;
            hints->y = o.top;
            hints->min_width = hints->max_width = width_;
            hints->min_height = hints->max_height = height_;
            XSetWMNormalHints(dpy_, win_, hints);
            XFree(hints);
        }
        char title[64];
        std::snprintf(title, sizeof title, "qvfb %d-%d", o.display, o.app);
        XStoreName(dpy_, win_, title);
        wmProtocols_ = XInternAtom(dpy_, "WM_PROTOCOLS", False);
        wmDelete_ = XInternAtom(dpy_, "WM_DELETE_WINDOW", False);
        // With this protocol set, closing the window arrives as a ClientMessage that Pump can
        // answer; otherwise the window manager may simply cut the connection.
        XSetWMProtocols(dpy_, win_, &wmDelete_, 1);
        XSelectInput(dpy_, win_,
                     ExposureMask | ButtonPressMask | ButtonReleaseMask | ButtonMotionMask | KeyPressMask |
                         KeyReleaseMask);
        gc_ = XCreateGC(dpy_, win_, 0, nullptr);
        // Read before the pixels are converted: an update that lands during Convert leaves the
        // counter different, and the next Refresh picks it up.
        counter_ = LoadU32(segment_ + kOffUpdateCounter);
        Convert(0, 0, width_, height_);
        // Nothing is put into the window yet; the Expose event that follows the mapping makes Pump
        // do it from the image.
        XMapWindow(dpy_, win_);
        XFlush(dpy_);
        std::fprintf(stderr, "qvfb: X window 0x%lx on %s\n", static_cast<unsigned long>(win_), DisplayString(dpy_));
        return true;
    }

    void SetCallbacks(SWindowCallbacks callbacks)
    {
        callbacks_ = std::move(callbacks);
        gOnLost = callbacks_.lost;
        XSetIOErrorHandler(OnIoError);
    }

    int Fd() const override { return ConnectionNumber(dpy_); }

    bool Pump() override
    {
        // XNextEvent blocks on an empty queue, so it is called only while XPending reports events.
        while (XPending(dpy_)) {
            XEvent e;
            XNextEvent(dpy_, &e);
            switch (e.type) {
            case ButtonPress:
            case ButtonRelease: {
                const uint32_t bit = ButtonBit(e.xbutton.button);
                if (!bit)
                    break;
                const uint32_t before = HeldButtons(e.xbutton.state);
                // X reports the buttons as they were before this event, so the change is applied
                // here. Pressing right with left held turns 1 into 3; releasing left then turns 3
                // into 2.
                Mouse(e.xbutton.x, e.xbutton.y, e.type == ButtonPress ? (before | bit) : (before & ~bit));
                break;
            }
            case MotionNotify: {
                const uint32_t held = HeldButtons(e.xmotion.state);
                // Motion is also reported while an extra button is held; that yields no bits here
                // and is dropped.
                if (held)
                    Mouse(e.xmotion.x, e.xmotion.y, held);
                break;
            }
            case KeyPress:
            case KeyRelease: {
                const int code = static_cast<int>(e.xkey.keycode) - kXKeycodeOffset;
                if (code >= static_cast<int>(kKeyCodeMin) && code <= static_cast<int>(kKeyCodeMax) && callbacks_.key)
                    callbacks_.key(
                        SKeyRecord{static_cast<uint32_t>(code), e.type == KeyPress ? kKeyPressed : kKeyReleased});
                break;
            }
            // The image still holds the last converted screen, so an exposed area is restored
            // without reading the segment.
            case Expose: Put(e.xexpose.x, e.xexpose.y, e.xexpose.width, e.xexpose.height); break;
            case ClientMessage:
                if (e.xclient.message_type == wmProtocols_ && e.xclient.format == 32 &&
                    static_cast<Atom>(e.xclient.data.l[0]) == wmDelete_)
                    return false;
                break;
            default: break;
            }
        }
        XFlush(dpy_);
        return true;
    }

    void Refresh() override
    {
        const uint32_t counter = LoadU32(segment_ + kOffUpdateCounter);
        if (counter == counter_)
            return;
        const SQvfbHeader h = ReadHeader(segment_);
        // The rectangle covers only the last batch: when batches were missed
        // in between, everything is redrawn.
        int left = 0, top = 0, right = width_, bottom = height_;
        // Unsigned subtraction keeps this right when the counter wraps: 0 after 0xFFFFFFFF still
        // differs by 1.
        if (counter - counter_ == 1) {
            left = Clamp(h.updateLeft, width_);
            right = Clamp(h.updateRight, width_);
            top = Clamp(h.updateTop, height_);
            bottom = Clamp(h.updateBottom, height_);
        }
        // Stored before the empty check, so an update with an empty rectangle counts as seen.
        counter_ = counter;
        if (left >= right || top >= bottom)
            return;
        Convert(left, top, right, bottom);
        Put(left, top, right - left, bottom - top);
        XFlush(dpy_);
    }

private:
    // The rectangle is written by another process and may reach outside the screen; clamping keeps
    // Convert within the segment and the image. At width 800, -5 becomes 0 and 900 becomes 800.
    static int Clamp(int32_t v, int max) { return v < 0 ? 0 : v > max ? max : v; }

    void Mouse(int x, int y, uint32_t buttons)
    {
        if (callbacks_.mouse)
            callbacks_.mouse(SMouseRecord{x, y, buttons});
    }

    void Convert(int left, int top, int right, int bottom)
    {
        const uint8_t* pixels = segment_ + kHeaderSize;
        const size_t linestep = static_cast<size_t>(width_) * 2;
        for (int y = top; y < bottom; ++y) {
            const uint8_t* row = pixels + y * linestep;
            for (int x = left; x < right; ++x)
                XPutPixel(image_, x, y, lookup_[LoadPixel(row + 2 * x)]);
        }
    }

    void Put(int x, int y, int w, int h)
    {
        // The size shrinks before the origin moves: x = -3 with w = 10 becomes x = 0 with w = 7.
        if (x < 0)
            w += x, x = 0;
        if (y < 0)
            h += y, y = 0;
        if (x + w > width_)
            w = width_ - x;
        if (y + h > height_)
            h = height_ - y;
        if (w > 0 && h > 0)
            XPutImage(dpy_, win_, gc_, image_, x, y, x, y, w, h);
    }

    Display* dpy_;
    const uint8_t* segment_;
    int width_;
    int height_;
    Window win_ = 0;
    GC gc_ = nullptr;
    XImage* image_ = nullptr;
    Atom wmProtocols_ = 0;
    Atom wmDelete_ = 0;
    uint32_t counter_ = 0;
    std::vector<unsigned long> lookup_;
    SWindowCallbacks callbacks_;
};

}  // namespace

std::unique_ptr<CScreenWindow> OpenScreenWindow(const SQvfbOptions& options, const uint8_t* segment,
                                                SWindowCallbacks callbacks)
{
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return nullptr;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "qvfb: cannot open X display \"%s\", running headless\n", name);
        return nullptr;
    }
    // The window owns dpy from here on, so returning nullptr after a failed Init also closes the
    // display.
    auto window = std::make_unique<CX11Window>(dpy, options, segment);
    // Set before Init, so a connection lost while the window is being made is handled too.
    window->SetCallbacks(std::move(callbacks));
    if (!window->Init(options))
        return nullptr;
    return window;
}

}  // namespace qvfb
