// The test interface's screenshot: the screen surface as a PNG file.
#include "platform/kit/src/BitmapRw.h"
#include "platform/kit/src/Dc.h"

#include "kit/ext_api.h"
#include "kit/testing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace kit;

extern "C" BOOL kit_test_save_screen_png(const char* path)
{
    if (!path || !*path)
        return FALSE;
    std::shared_ptr<CSurface> s = screenSurface();
    if (!s || s->width < 1 || s->height < 1)
        return FALSE;
    // Rows are packed without the surface's padding to match the pitch set below; a width of 240
    // gives 480 bytes a row.
    std::vector<uint8_t> bits(static_cast<size_t>(s->width) * s->height * 2);
    for (int y = 0; y < s->height; ++y)
        std::memcpy(&bits[static_cast<size_t>(y) * s->width * 2], s->row(y), static_cast<size_t>(s->width) * 2);
    MYBITMAP my;
    std::memset(&my, 0, sizeof my);
    my.frames = 1;
    my.depth = 16;
    my.w = static_cast<uint32_t>(s->width);
    my.h = static_cast<uint32_t>(s->height);
    my.pitch = my.w * 2;
    my.size = my.pitch * my.h;
    my.bits = bits.data();

    // Beside the target and renamed when complete; a link planted under the
    // temporary name is removed, not followed.
    std::string tmp = std::string(path) + ".tmp";
    if (unlink(tmp.c_str()) != 0 && errno != ENOENT)
        return FALSE;
    // O_EXCL makes the open fail if the name has reappeared since the unlink.
    int fd = open(tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return FALSE;
    FILE* fp = fdopen(fd, "wb");
    if (!fp) {
        close(fd);
        unlink(tmp.c_str());
        return FALSE;
    }
    // Until this succeeds the stream must be closed here; afterwards it is released through the
    // area.
    MG_RWops* area = rwFromStdio(fp, true);
    if (!area) {
        std::fclose(fp);
        unlink(tmp.c_str());
        return FALSE;
    }
    // The data is flushed and synced before the rename, so the final name is not given to a file
    // whose contents were never stored.
    bool ok = kit_WritePng(area, &my, -1) == 0 && std::fflush(fp) == 0 && fsync(fileno(fp)) == 0;
    // Closing happens even after a failed write, and an error here also cancels the rename.
    if (MGUI_RWclose(area) != 0)
        ok = false;
    // rename replaces the target in one step, so on failure an earlier screenshot stays as it was.
    if (!ok || std::rename(tmp.c_str(), path) != 0) {
        unlink(tmp.c_str());
        return FALSE;
    }
    return TRUE;
}
