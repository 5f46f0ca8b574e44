#include "platform/qvfb/QvfbPng.h"

#include "platform/qvfb/QvfbLayout.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace qvfb {

namespace {

// libpng reports errors by longjmp; nothing with a destructor lives in
// this frame, so the jump skips no clean-up.
bool WriteRows(png_structp png, png_infop info, FILE* f, const uint8_t* pixels, uint32_t width, uint32_t height,
               uint32_t linestep, png_bytep row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* src = pixels + static_cast<size_t>(y) * linestep;
        for (uint32_t x = 0; x < width; ++x) {
            const SRgb c = PixelToRgb(LoadPixel(src + 2 * x));
            row[3 * x] = c.r;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.b;
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

void SilentWarning(png_structp, png_const_charp) {}

}  // namespace

int WriteScreenPng(const std::string& path, const uint8_t* pixels, uint32_t width, uint32_t height, uint32_t linestep,
                   std::string* error)
{
    if (path.empty()) {
        *error = "no file name";
        return -1;
    }
    const std::string tmp = path + ".tmp";
    // A leftover of ours is replaced; in a sticky directory someone else's
    // file stays and the exclusive create below fails.
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = tmp + ": " + std::strerror(errno);
        return -1;
    }
    FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        *error = tmp + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return -1;
    }
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    errno = 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, SilentWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info && WriteRows(png, info, f, pixels, width, height, linestep, row.data());
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    ok = ok && std::fflush(f) == 0 && ::fsync(fd) == 0;
    const int saved = errno;
    if (std::fclose(f) != 0)
        ok = false;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        *error = path + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return -1;
    }
    if (!ok) {
        *error = tmp + ": writing the PNG failed" + (saved ? std::string(": ") + std::strerror(saved) : "");
        ::unlink(tmp.c_str());
        return -1;
    }
    return 0;
}

}  // namespace qvfb
