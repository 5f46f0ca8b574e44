/*
 * Runs the capture program as a child process and turns the file it is given into a saved picture.
 * onCommand drives everything: it checks the device, starts or stops the program and calls save.
 * The process id in s_capturePid belongs to the whole process, not to one tab object, so starting,
 * stopping and destroying a tab all act on the same program. A capture has to be stopped before it
 * is saved.
 */
#include "platform-ui/fiberscope/KestaFS_Capture.h"

#include "gui/framework/CMainFrame.h"
#include "platform-ui/fiberscope/KestaFS_Device.h"
#include "platform-ui/fiberscope/KestaFS_Pictures.h"
#include "platform-ui/fiberscope/KestaFS_Programs.h"
#include "platform-ui/fiberscope/KestaFS_Show.h"
#include "platform-ui/fiberscope/KestaFiberScope.h"
#include "platform-ui/shell/controls/KestaChildUpdate.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr DWORD kStatusStyle = 0x8000000;
constexpr int kStatusW = 210, kStatusH = 20;

pid_t s_capturePid = -1;

}  // namespace

CKestaFS_Capture::CKestaFS_Capture(const char* name, CWnd*)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
}

CKestaFS_Capture::~CKestaFS_Capture()
{
    g_bFSCapturing = 0;
    stopCapture();
}

void CKestaFS_Capture::stopCapture()
{
    kestaFS_kill(&s_capturePid);
}

int CKestaFS_Capture::capturePid()
{
    return s_capturePid;
}

int CKestaFS_Capture::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // Centred across and three fifths down: a client area of 800 by 600 at the origin puts the
    // field at x = 295 and y = 360.
    const int x = rc.left + (rc.right - rc.left - kStatusW) / 2;
    const int y = rc.top + (rc.bottom - rc.top) * 3 / 5;
    const _QUOR_CTRLDATA status[] = {
        {"quorstatic", kStatusStyle, x, y, kStatusW, kStatusH, IDC_STATUS, "ABC", nullptr, nullptr, 0, nullptr}};
    createChildWindows(1, status);
    return 0;
}

int CKestaFS_Capture::onInitChild()
{
    kestaFS_show(this, IDC_STATUS, 0);
    return 0;
}

void CKestaFS_Capture::save()
{
    char text[320];
    int32_t number = 0;
    // A successful save may skip numbers already taken and then moves the sequence on, so the text
    // uses the number handed back. On failure the sequence is unchanged and number is not set, so
    // the text uses the sequence.
    if (kestaFS_save(kestaFS_dir(), kestaFS_captureFile(), g_FSProfile__prefix, &m_gFSProfile__sequence, &number) == 0)
        std::snprintf(text, sizeof text, "%s%d_None.raw saved", g_FSProfile__prefix, static_cast<int>(number));
    else
        std::snprintf(text, sizeof text, "%s%d_None.raw save failed", g_FSProfile__prefix,
                      static_cast<int>(m_gFSProfile__sequence));
    std::printf("%s\n", text);
    std::fflush(stdout);
    kestaSetChildText(this, IDC_STATUS, text);
    kestaFS_show(this, IDC_STATUS, 1);
}

int CKestaFS_Capture::onCommand(unsigned int id, unsigned int, CWnd*)
{
    switch (id) {
    case 30601:
        // The check comes before stopCapture, so a missing device leaves a running capture and its
        // flag as they are.
        if (open_device() != 0) {
            char text[200];
            std::snprintf(text, sizeof text, "%s.  %s.", "No Fiber Scope USB is detected",
                          "Please make sure your Fiber Scope USB is properly connected to the unit");
            popInfoDialog(30072, "Error", text, 0, 0, this, 32, 0);
            break;
        }
        kestaFS_show(this, IDC_STATUS, 0);
        // One capture at a time: a running one goes first.
        stopCapture();
        s_capturePid = kestaFS_start(kestaFS_path(g_stKestaFSSettings.capture),
                                     {"-d", kestaFS_path(g_stKestaFSSettings.device), kestaFS_captureFile()});
        // The flag follows the start result, so a failed start reads as not capturing.
        g_bFSCapturing = s_capturePid > 0 ? 1 : 0;
        break;
    case 30606:
        g_bFSCapturing = 0;
        stopCapture();
        break;
    case 30605:
        g_bFSCapturing = 0;
        // The program is handed this same capture file, so it must end before save copies it.
        stopCapture();
        save();
        break;
    default: break;
    }
    if (g_stKestaFSSettings.commandPauseMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(g_stKestaFSSettings.commandPauseMs));
    if (CMainFrame* frame = AfxGetMainFrame())
        frame->resetToolBox(-1);
    return 0;
}
