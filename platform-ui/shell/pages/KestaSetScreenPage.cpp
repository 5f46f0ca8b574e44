/*
 * Calibrates the touch screen: the user taps a target at the four corners and at the centre, and
 * the page computes the mapping from raw to screen points. m_iState drives it: 0 waits for a
 * starting tap, 1 and 2 collect points, 3 is a valid result and 4 an invalid one. m_iPoint is the
 * target due next, or -1 when none is. onLeftButtonDown() moves these two on, and onInitChild()
 * redraws target and text from them. After the last tap finish() fits the points and, if the user
 * agrees, writes the result to a file.
 */
#include "platform-ui/shell/pages/KestaSetScreenPage.h"

#include "base/kestacfg.h"
#include "gui/framework/CStatic.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaSaveCalDlgs.h"
#include "store/strtable/QuorStrTable.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr gal_pixel kRed = 0xF800;
constexpr gal_pixel kGreen = 0x07E0;
constexpr DWORD kTextStyle = 0x8000000;
constexpr const char* kTargetImage = "KESTA_SCR_ALIGN.png";

// Solves the 3 x 3 system m * v = r by elimination; false when singular.
bool solve3(double m[3][3], double r[3], double v[3])
{
    // Each round clears column c in all other rows, not just those below, so at the end only the
    // diagonal is left and one division per row gives the result. Both m and r are overwritten.
    for (int c = 0; c < 3; ++c) {
        // Takes the row with the largest value in this column as pivot, which avoids dividing by a
        // tiny number and losing precision.
        int pivot = c;
        for (int k = c + 1; k < 3; ++k)
            if (std::fabs(m[k][c]) > std::fabs(m[pivot][c]))
                pivot = k;
        // Happens when the points do not span a plane, for example when all taps hit the same spot
        // or lie on one line.
        if (std::fabs(m[pivot][c]) < 1e-9)
            return false;
        for (int j = 0; j < 3; ++j)
            std::swap(m[c][j], m[pivot][j]);
        std::swap(r[c], r[pivot]);
        for (int k = 0; k < 3; ++k) {
            if (k == c)
                continue;
            const double f = m[k][c] / m[c][c];
            for (int j = 0; j < 3; ++j)
                m[k][j] -= f * m[c][j];
            r[k] -= f * r[c];
        }
    }
    for (int c = 0; c < 3; ++c)
        v[c] = r[c] / m[c][c];
    return true;
}

}  // namespace

CKestaSetScreenPage::CKestaSetScreenPage(const char* caption, int startFlag)
    : CMainPage(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iStartFlag(startFlag ? 1 : 0)
{
}

CKestaSetScreenPage::~CKestaSetScreenPage()
{
    // Leaving always gives the system its calibration back.
    switchTSLIBCalibrate(1);
}

int CKestaSetScreenPage::onCreatePrepare()
{
    RECT rc{0, 0, 0, 0};
    getAlignWnd()->getClientRect(&rc);
    // With the start flag the first tap merely begins the run; without it the page opens ready for
    // the targets.
    m_iState = m_iStartFlag ? 0 : 1;
    // Corners clockwise from the top left, then the centre; fitCalibration() relies on this order.
    // Halving width and height gives the centre because a client area starts at 0: 800 x 480 gives
    // (400, 240).
    const int xs[POINTS] = {rc.left + MARGIN, rc.right - MARGIN, rc.right - MARGIN, rc.left + MARGIN,
                            (rc.right - rc.left) / 2};
    const int ys[POINTS] = {rc.top + MARGIN, rc.top + MARGIN, rc.bottom - MARGIN, rc.bottom - MARGIN,
                            (rc.bottom - rc.top) / 2};
    for (int i = 0; i < POINTS; ++i) {
        m_x[i] = xs[i];
        m_y[i] = ys[i];
    }
    return CMainPage::onCreatePrepare();
}

int CKestaSetScreenPage::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left;
    const int h = g_stUIScheme.rowHeight;
    const _QUOR_CTRLDATA rows[] = {
        {"quorstatic", kTextStyle, 40, h, w - 80, h, IDC_TITLE, g_strAlignScreen, nullptr, nullptr, 0, nullptr},
        {"quorstatic", kTextStyle | QSS_WORDWRAP, 40, 3 * h, w - 80, 2 * h, IDC_TEXT, "", nullptr, nullptr, 0, nullptr},
    };
    createChildWindows(2, rows);
    postWndMessage(this, MSG_WNDSPECEXEC, 0, 0);
    return 0;
}

int CKestaSetScreenPage::onInitChild()
{
    CWnd* align = getAlignWnd();
    // The target is a child of the align window, not of this page, so it has to be looked up,
    // moved and deleted there.
    CWnd* target = align->getChild(IDC_TARGET);
    if ((m_iState == 1 || m_iState == 2) && m_iPoint >= 0 && m_iPoint < POINTS) {
        // The image starts MARGIN left of and above the point, so for the first target it sits
        // exactly in the window's corner.
        const int x = m_x[m_iPoint] - MARGIN, y = m_y[m_iPoint] - MARGIN;
        if (target) {
            MoveWindow(target->getHwnd(), x, y, TARGET_SIZE, TARGET_SIZE, TRUE);
        } else {
            auto* t = new CStatic("", kTargetImage);
            // createWindow() gives 0 on failure, and the object is then deleted here; otherwise
            // later calls find it by its id and move it.
            if (!t->createWindow(x, y, TARGET_SIZE, TARGET_SIZE, IDC_TARGET, align, WS_VISIBLE, 0))
                delete t;
        }
    } else if (target) {
        // Outside the tapping steps no target may stay on the screen.
        delete target;
    }
    const char* text = g_strAlignScreenInfoText1;
    gal_pixel colour = getWindowFgColor();
    if (m_iState == 0) {
        text = g_strAlignScreenInfoText2;
        colour = kRed;
    } else if (m_iState == 3) {
        text = g_strAlignScreenInfoText4;
        colour = kGreen;
    } else if (m_iState == 4) {
        text = g_strAlignScreenInfoText3;
        colour = kRed;
    }
    setChildFgColor(IDC_TEXT, colour, 1, 1);
    setChildCaption(IDC_TEXT, text);
    return 0;
}

int CKestaSetScreenPage::onLeftButtonDown(unsigned int keyFlags, int x, int y)
{
    // Once the result is valid a tap no longer belongs to the calibration and gets the normal
    // handling.
    if (m_iState == 3)
        return CMainPage::onLeftButtonDown(keyFlags, x, y);
    // The frame buffer's touch input carries no calibration of its own: the
    // taps are the raw points as they come, so the system's touch input stays
    // on for them (switched off, it would take none, not even the close key's).
    if (m_iState == 0 || m_iState == 4 || (m_iState == 1 && m_iPoint < 0)) {
        m_iState = 1;
        // This tap only starts or restarts the run and is not recorded. After an invalid result
        // all points are taken afresh.
        m_iPoint = 0;
        onInitChild();
        return 0;
    }
    if (m_iPoint < 0 || m_iPoint >= POINTS)
        return 0;
    // Stored under the current target before the index moves on, so raw point i always belongs to
    // screen point i.
    m_rawX[m_iPoint] = x;
    m_rawY[m_iPoint] = y;
    ++m_iPoint;
    m_iState = 2;
    if (m_iPoint < POINTS) {
        onInitChild();
        return 0;
    }
    finish();
    return 0;
}

void CKestaSetScreenPage::finish()
{
    long long words[7] = {};
    const int fit = fitCalibration(m_x, m_y, m_rawX, m_rawY, words);
    // No target is due any more; together with the new state this makes onInitChild() remove the
    // image and show the result before a dialog opens.
    m_iPoint = -1;
    m_iState = fit == 0 ? 3 : 4;
    quorlog(2, "screen alignment %s", fit == 0 ? "valid" : "invalid");
    onInitChild();
    // The question is asked only after a valid fit; if the user declines, nothing is written.
    if (fit != 0 || !modalSaveConfirm())
        return;
    if (writeCalibration(words) != 0) {
        quorlog(0, "calibration could not be written!");
        return;
    }
    modalSaveCalibration();
}

int CKestaSetScreenPage::fitCalibration(const int tx[POINTS], const int ty[POINTS], const int rx[POINTS],
                                        const int ry[POINTS], long long out[7])
{
    // Least squares over the four corners: screen = (a, b, c) . (rx, ry, 1).
    double n[3][3] = {}, bx[3] = {}, by[3] = {};
    // Sums up the normal equations from the four corners. The centre, index 4, is left out because
    // it serves as the test below.
    for (int i = 0; i < 4; ++i) {
        const double v[3] = {static_cast<double>(rx[i]), static_cast<double>(ry[i]), 1.0};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                n[r][c] += v[r] * v[c];
            bx[r] += v[r] * tx[i];
            by[r] += v[r] * ty[i];
        }
    }
    // solve3() destroys its matrix, so the second solve, for y, needs a copy made before the
    // first.
    double n2[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            n2[r][c] = n[r][c];
    double ax[3], ay[3];
    if (!solve3(n, bx, ax) || !solve3(n2, by, ay))
        return -1;
    // Maps the raw centre tap with the fitted values; if it lands further than FIT_TOLERANCE from
    // the true centre, one of the taps was off and the fit is rejected.
    const double cx = ax[0] * rx[4] + ax[1] * ry[4] + ax[2];
    const double cy = ay[0] * rx[4] + ay[1] * ry[4] + ay[2];
    if (std::hypot(cx - tx[4], cy - ty[4]) > FIT_TOLERANCE)
        return -1;
    // Turns the values into whole numbers with 16 fraction bits, so 0.5 becomes 32768. The seventh
    // word is the scale itself. Raw points equal to the screen points would give 65536 0 0 0 65536
    // 0 65536.
    const double scale = 65536.0;
    const double w[7] = {ax[0], ax[1], ax[2], ay[0], ay[1], ay[2], 1.0};
    for (int i = 0; i < 7; ++i)
        out[i] = std::llround(w[i] * scale);
    return 0;
}

int CKestaSetScreenPage::writeCalibration(const long long words[7])
{
    char path[512], temp[512];
    std::snprintf(path, sizeof path, "%s/var/etc/tscal.new", kesta_fakeroot);
    // The temporary file lies in the same folder, so the rename replaces the target in one step
    // and a reader finds either the old content or the complete new line.
    std::snprintf(temp, sizeof temp, "%s/var/etc/.tscal.new.XXXXXX", kesta_fakeroot);
    // mkstemp() writes the chosen name back into temp, which rename() and unlink() use below.
    const int fd = mkstemp(temp);
    if (fd < 0)
        return -1;
    char line[256];
    const int n = std::snprintf(line, sizeof line, "%lld %lld %lld %lld %lld %lld %lld\n", words[0], words[1], words[2],
                                words[3], words[4], words[5], words[6]);
    // A short write counts as a failure, and the data must be on the disk before the rename makes
    // it visible.
    const bool ok = write(fd, line, static_cast<size_t>(n)) == n && fsync(fd) == 0;
    close(fd);
    // On failure the temporary file is removed and an earlier tscal.new stays as it was.
    if (!ok || rename(temp, path) != 0) {
        unlink(temp);
        return -1;
    }
    return 0;
}

int CKestaSetScreenPage::isAbleClose(int)
{
    // Its keys and a quit leave the page at any step: a calibration left
    // half-way writes nothing, and the destructor gives the system its
    // calibration back.
    m_iCloseAsked = 1;
    return 1;
}

int CKestaSetScreenPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s->%s->%s->%s", g_strHomePage, g_strMenuEntry_Utilities, g_strMenuEntry_Settings,
                      g_strSet_Screen);
    return 1;
}

int CKestaSetScreenPage::switchTSLIBCalibrate(int on)
{
    if (CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame)
        frame->switchKestaTSInput(on);
    quorlog(2, "system calibration was %s!", on ? "ON" : "OFF");
    return 0;
}

int CKestaSetScreenPage::modalSaveConfirm()
{
    auto* dialog = new CKestaSaveCalConfirmDlg(g_strInformation, g_strScreenAlignSaveInfo1, this);
    // Only a result of 1 is a yes; closing the dialog in another way leaves the calibration
    // unsaved.
    return dialog->modal(IDD_SAVECAL, 0, 0, 0) == 1 ? 1 : 0;
}

int CKestaSetScreenPage::modalSaveCalibration()
{
    // Opened once the file is in place; finish() does not look at its result.
    auto* dialog = new CKestaSaveCalProcessDlg(g_strInformation, g_strScreenAlignSaveInfo2, this);
    return dialog->modal(IDD_SAVECAL, 0, 0, 0) == 1 ? 1 : 0;
}
