#include "platform-ui/shell/pages/KestaSignatureArea.h"

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "gui/framework/CDC.h"
#include "gui/framework/FrameworkLog.h"
#include "store/KestaRecords.h"
#include "store/KestaSettingStores.h"
#include "store/StoreNames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

int CKestaSignatureArea::UISIGCAP_DBGLEVEL = -2;

// Read once, on the first line.
int32_t CKestaSignatureArea::logLine(int offset)
{
    if (UISIGCAP_DBGLEVEL == -2)
        UISIGCAP_DBGLEVEL = quorAreaLevel("UISIGCAP_DBGLEVEL");
    return quorAreaLine(UISIGCAP_DBGLEVEL, offset);
}

CKestaSignatureArea::CKestaSignatureArea(const char* caption, int autoLoad)
    : CStatic(caption, nullptr), m_bAutoLoad(autoLoad ? 1 : 0)
{
}

int CKestaSignatureArea::getSavePath(const char* name, char* out, size_t size)
{
    if (!out)
        return -1;
    const int n =
        name && *name
            ? std::snprintf(out, size, "%s/kesta-prof/%s/sig-files/%s.png", kesta_fakehome, "advsave-setting", name)
            : std::snprintf(out, size, "%s/kesta-prof/%s/sig-files", kesta_fakehome, "advsave-setting");
    return n > 0 && static_cast<size_t>(n) < size ? 0 : -1;
}

int CKestaSignatureArea::onCreatePrepare()
{
    const int ret = CStatic::onCreatePrepare();
    getClientRect(&m_rcArea);
    const int w = std::max(0, static_cast<int>(m_rcArea.right - m_rcArea.left));
    const int h = std::max(0, static_cast<int>(m_rcArea.bottom - m_rcArea.top));
    m_cells.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    if (m_bAutoLoad && g_pKestaClient)
        if (stKesta_Result_ADVInfo* adv = g_pKestaClient->getPtr_AdvSaveSetting())
            loadSignature(QOSTORE_FIELD(adv->job_id).c_str());
    return ret;
}

int CKestaSignatureArea::isInked(int column, int row) const
{
    const int w = m_rcArea.right - m_rcArea.left, h = m_rcArea.bottom - m_rcArea.top;
    if (column < 0 || row < 0 || column >= w || row >= h || m_cells.empty())
        return 0;
    return m_cells[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(column)];
}

int CKestaSignatureArea::inkedCount() const
{
    return static_cast<int>(std::count(m_cells.begin(), m_cells.end(), 1));
}

void CKestaSignatureArea::markRegionPixel(int column, int row)
{
    const int w = m_rcArea.right - m_rcArea.left, h = m_rcArea.bottom - m_rcArea.top;
    if (column < 0 || row < 0 || column >= w || row >= h || m_cells.empty())
        return;
    m_cells[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(column)] = 1;
    m_bModified = 1;
}

void CKestaSignatureArea::uisetLineTo(int x1, int y1, int x2, int y2)
{
    const int ox = m_rcArea.left, oy = m_rcArea.top;
    const int ax = x1 - ox, ay = y1 - oy, bx = x2 - ox, by = y2 - oy;
    if (ax == bx) {
        for (int y = std::min(ay, by); y <= std::max(ay, by); ++y)
            markRegionPixel(ax, y);
    } else if (ay == by) {
        for (int x = std::min(ax, bx); x <= std::max(ax, bx); ++x)
            markRegionPixel(x, ay);
    } else if (std::abs(bx - ax) <= std::abs(by - ay)) {
        const int slope = ((bx - ax) * 256) / (by - ay);
        const int step = by > ay ? 1 : -1;
        for (int y = ay;; y += step) {
            markRegionPixel(ax + ((y - ay) * slope) / 256, y);
            if (y == by)
                break;
        }
    } else {
        const int slope = ((by - ay) * 256) / (bx - ax);
        const int step = bx > ax ? 1 : -1;
        for (int x = ax;; x += step) {
            markRegionPixel(x, ay + ((x - ax) * slope) / 256);
            if (x == bx)
                break;
        }
    }
    const RECT dirty{std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    invalidateRect(&dirty, 0, 0);
}

int CKestaSignatureArea::onPaint(CDC* dc)
{
    if (!dc || !dc->getClientDC())
        return 0;
    RECT bounds{0, 0, 0, 0};
    dc->getBoundsRect(&bounds);
    RECT part{std::max(bounds.left, m_rcArea.left), std::max(bounds.top, m_rcArea.top),
              std::min(bounds.right, m_rcArea.right), std::min(bounds.bottom, m_rcArea.bottom)};
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        part = m_rcArea;
    if (part.right > part.left && part.bottom > part.top) {
        dc->setBrushColor(PIXEL_lightwhite);
        dc->fillBox(part.left, part.top, part.right - part.left, part.bottom - part.top);
    }
    const int w = m_rcArea.right - m_rcArea.left, h = m_rcArea.bottom - m_rcArea.top;
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            if (m_cells[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(column)])
                dc->setPixel(m_rcArea.left + column, m_rcArea.top + row, PIXEL_black);
    return 0;
}

int CKestaSignatureArea::onLeftButtonDown(unsigned int, int x, int y)
{
    m_bMousePressed = 1;
    m_iMouseOldXPos = x;
    m_iMouseOldYPos = y;
    uisetLineTo(x, y, x, y);
    return 0;
}

int CKestaSignatureArea::onMouseMove(unsigned int, int x, int y)
{
    if (!m_bMousePressed)
        return 0;
    uisetLineTo(m_iMouseOldXPos, m_iMouseOldYPos, x, y);
    m_iMouseOldXPos = x;
    m_iMouseOldYPos = y;
    return 0;
}

int CKestaSignatureArea::onLeftButtonUp(unsigned int, int x, int y)
{
    if (m_bMousePressed)
        uisetLineTo(m_iMouseOldXPos, m_iMouseOldYPos, x, y);
    m_bMousePressed = 0;
    m_iMouseOldXPos = m_iMouseOldYPos = -1;
    return 0;
}

int CKestaSignatureArea::canHandleMiscMsg(int message)
{
    return message == MSG_MOUSEMOVE ? 1 : CStatic::canHandleMiscMsg(message);
}

int CKestaSignatureArea::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_MOUSEMOVE)
        onMouseMove(static_cast<unsigned int>(wParam), LOSWORD(lParam), HISWORD(lParam));
    return CStatic::onMiscMsg(message, wParam, lParam);
}

int CKestaSignatureArea::resetSignature()
{
    std::fill(m_cells.begin(), m_cells.end(), 0);
    invalidateRect(&m_rcArea, 1, 0);
    return 0;
}

int CKestaSignatureArea::saveSignature(const char* name)
{
    quorlog(logLine(0), "start(name=%s) ...", name ? name : "");
    int step = 0;
    char folder[256], path[256], temp[288];
    // A job ID names one file of the signature folder.
    if (!name || !*name || !qostore_name_ok(name))
        step = 1;
    else if (m_cells.empty())
        step = 2;
    else if (getSavePath(nullptr, folder, sizeof folder) != 0 || getSavePath(name, path, sizeof path) != 0)
        step = 3;
    if (step == 0) {
        CKestaProfile_AdvSaveSetting builder;
        if (builder.buildSavePath(folder, 0) != 0)
            step = 11;
    }
    int fd = -1;
    if (step == 0) {
        std::snprintf(temp, sizeof temp, "%s/.sig-XXXXXX.png", folder);
        fd = mkstemps(temp, 4);
        if (fd < 0)
            step = 12;
        else
            close(fd);
    }
    // Written beside the file and renamed over it: never half an image.
    if (step == 0 &&
        !saveAsImage(temp, m_rcArea.left, m_rcArea.top, m_rcArea.right - m_rcArea.left, m_rcArea.bottom - m_rcArea.top))
        step = 21;
    if (step == 0 && std::rename(temp, path) != 0)
        step = 22;
    if (fd >= 0 && step)
        unlink(temp);
    if (step == 0)
        m_bModified = 0;
    quorlog(step ? 0 : logLine(0), "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int CKestaSignatureArea::loadSignature(const char* name)
{
    char path[256];
    BITMAP bmp;
    std::memset(&bmp, 0, sizeof bmp);
    if (name && *name && qostore_name_ok(name) && getSavePath(name, path, sizeof path) == 0 &&
        LoadBitmapFromFile(HDC_SCREEN, &bmp, path) == ERR_BMP_OK) {
        if (!m_cells.empty()) {
            std::fill(m_cells.begin(), m_cells.end(), 0);
            const int w = m_rcArea.right - m_rcArea.left, h = m_rcArea.bottom - m_rcArea.top;
            const int cw = std::min(w, static_cast<int>(bmp.bmWidth));
            const int ch = std::min(h, static_cast<int>(bmp.bmHeight));
            for (int row = 0; row < ch; ++row) {
                const uint8_t* line = bmp.bmBits + static_cast<size_t>(row) * bmp.bmPitch;
                for (int column = 0; column < cw; ++column) {
                    const uint8_t* px = line + static_cast<size_t>(column) * bmp.bmBytesPerPixel;
                    const bool white = px[0] == 0xFF && px[1] == 0xFF;
                    m_cells[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(column)] =
                        white ? 0 : 1;
                }
            }
            invalidateRect(&m_rcArea, 1, 0);
        }
        UnloadBitmap(&bmp);
    }
    m_bModified = 0;
    return 0;
}
