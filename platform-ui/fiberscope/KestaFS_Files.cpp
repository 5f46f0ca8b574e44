/*
 * Lists the pictures of the scope directory in pages of six rows and carries out the changes made
 * to them there. The constructor reads the list, onMaintain draws the current page from it, and
 * onCommand turns a control id back into a list index to mark, rename, delete or compare. Marks
 * are kept by list index, so whatever rebuilds the list must clear them along with
 * g_FSCheckedFiles. A comparison hides the rows and shows two file names in their place while a
 * timer watches the display program; endCompare brings the rows back.
 */
#include "platform-ui/fiberscope/KestaFS_Files.h"

#include "base/qolog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CMainFrame.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/fiberscope/KestaFS_Programs.h"
#include "platform-ui/fiberscope/KestaFS_Show.h"
#include "platform-ui/fiberscope/KestaFiberScope.h"
#include "platform-ui/shell/controls/KestaChildUpdate.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

constexpr DWORD kStyle = 0x8000000;
constexpr DWORD kEditStyle = 0x8400000;
constexpr DWORD kButtonStyle = 0x8000220;
constexpr unsigned int kSpinMoved = 61301;
constexpr int kErrorId = 30073;
constexpr int kDisplayTimer = 1;
constexpr int kDisplayPollTicks = 10;  // 100 ms
constexpr int kLogInf = 2;

// The kinds' captions as the language has them now.
std::vector<_QUORCTRL_COMBOBOXITEM> kindItems()
{
    std::vector<_QUORCTRL_COMBOBOXITEM> items;
    for (int k = 0; k < kestaFS_kindCount(); ++k)
        items.push_back({k, kestaFS_kindCaption(k)});
    return items;
}

std::string renameFailed(const std::string& file)
{
    // Reads errno, so it must be called directly after the failed rename, before another call can
    // change it.
    return "Cannot rename " + file + ": " + std::strerror(errno);
}

}  // namespace

CKestaFS_Files::CKestaFS_Files(const char* name, CWnd*)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    get_filelist(kestaFS_dir().c_str());
    g_FSCheckedFiles = 0;
}

CKestaFS_Files::~CKestaFS_Files()
{
    // A display program still running would otherwise outlive the tab that watches it.
    kestaFS_kill(&m_displayPid);
    g_FSCheckedFiles = 0;
}

void CKestaFS_Files::setPages()
{
    // Rounds up: 13 pictures give (13 + 5) / 6 = 3 pages, 12 give 2, and an empty list gives 0.
    // Callers that need a page to show raise 0 to 1 themselves.
    m_iPages = (count() + ROWS - 1) / ROWS;
}

int CKestaFS_Files::get_filelist(const char* dir)
{
    m_list = kestaFS_list(dir ? dir : "");
    // Old marks would otherwise point at whatever pictures now have those indexes.
    m_marks.fill(0);
    setPages();
    std::printf("%d files found\n", count());
    std::fflush(stdout);
    return 0;
}

int CKestaFS_Files::onCreateChild()
{
    quorlog(kLogInf, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int W = rc.right - rc.left;
    const int R = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 30;
    // Everything is laid out from the row height. With R = 30 and a width of 800, rows are 37
    // apart, the name starts at 60 and is 400 wide, and the kind starts at 475 and is 310 wide.
    const int pitch = R + R / 4;
    const int box = R, nameX = 2 * R, nameW = W / 2, kindX = nameX + nameW + R / 2, kindW = W - kindX - R / 2;
    // The combo box entries in the table point into this vector, so it has to stay alive and
    // unchanged until createChildWindows has run.
    std::vector<_QUORCTRL_COMBOBOXITEM> kinds = kindItems();
    std::vector<_QUOR_CTRLDATA> table;
    for (int r = 0; r < ROWS; ++r) {
        const int y = rc.top + R / 2 + r * pitch;
        table.push_back({"vcheckbox", kStyle, R / 2, y, box, R, IDC_MARK + r, "", nullptr, nullptr, 0, nullptr});
        table.push_back({"quorsledit", kEditStyle, nameX, y, nameW, R, IDC_NAME + r, "", "Name", nullptr, 0, nullptr});
        table.push_back({"vcombobox", kStyle, kindX, y, kindW, R, IDC_KIND + r, "", "Kind", nullptr,
                         static_cast<int32_t>(kinds.size()), kinds.data()});
    }
    // The two file names and the OK button lie over the same area as the rows, so only one of the
    // two sets is shown at a time. For a width of 800 and R = 30 each name gets 355, with a gap of
    // R at either side and between them.
    const int half = (W - 3 * R) / 2;
    table.push_back({"quorstatic", kStyle, R, rc.top + R, half, R, IDC_FILE1, "file1", nullptr, nullptr, 0, nullptr});
    table.push_back(
        {"quorstatic", kStyle, 2 * R + half, rc.top + R, half, R, IDC_FILE2, "file2", nullptr, nullptr, 0, nullptr});
    table.push_back({"pushbutton", kButtonStyle, (W - 120) / 2, rc.top + 3 * R, 120, 40, IDC_OK, g_strBtnOK, nullptr,
                     nullptr, 0, nullptr});
    createChildWindows(static_cast<int>(table.size()), table.data());
    // The spin box gets at least one page even for an empty list.
    m_pSpin = new CHorizSpinBox(g_strKestaPageInfoText, m_iPages > 0 ? m_iPages : 1);
    if (!m_pSpin->createWindow((W - 240) / 2, rc.bottom - 40, 240, 30, IDC_PAGE, this, WS_VISIBLE | VHSS_INDEXCOUNT,
                               0)) {
        // Without its window the spin box is dropped, and the other methods test m_pSpin for null
        // before using it.
        delete m_pSpin;
        m_pSpin = nullptr;
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    quorlog(kLogInf, "done!(ret=%d)", 0);
    return 0;
}

void CKestaFS_Files::showRow(int row, bool show)
{
    // The controls of a row share its offset from each base: row 2 is 103, 203 and 303.
    for (int base : {IDC_MARK, IDC_NAME, IDC_KIND})
        kestaFS_show(this, base + row, show ? 1 : 0);
}

int CKestaFS_Files::onInitChild()
{
    for (int id : {IDC_FILE1, IDC_FILE2, IDC_OK})
        kestaFS_show(this, id, 0);
    for (int r = 0; r < ROWS; ++r) {
        // This fills the first page only, so row and list index are the same here; onMaintain
        // handles the other pages.
        if (r < count()) {
            m_marks[static_cast<size_t>(r)] = 0;
            setChildCurItemById(IDC_KIND + r, m_list[static_cast<size_t>(r)].kind);
            kestaSetChildText(this, IDC_NAME + r, m_list[static_cast<size_t>(r)].name);
            showRow(r, true);
        } else {
            showRow(r, false);
        }
    }
    return 0;
}

int CKestaFS_Files::pageIndex()
{
    const int n = m_iPages > 0 ? m_iPages : 1;
    int index = -1;
    if (m_pSpin)
        m_pSpin->getSelIndex(&index);
    // An index out of range falls back to the last page. If the third page was selected and a
    // delete leaves two pages, index 2 becomes 1; with no spin box the last page is used as well.
    return index < 0 || index >= n ? n - 1 : index;
}

int CKestaFS_Files::onMaintain(int)
{
    quorlog(kLogInf, "start ...");
    const int n = m_iPages > 0 ? m_iPages : 1;
    // The selection is checked against the new page count before the spin box is resized, then set
    // again so that box and rows agree.
    const int index = pageIndex();
    if (m_pSpin) {
        m_pSpin->setSize(n);
        m_pSpin->setCurIndex(index);
    }
    for (int r = 0; r < ROWS; ++r) {
        // Page index 1 and row 2 give picture 8; rows past the end of the list are hidden.
        const int i = index * ROWS + r;
        if (i < count()) {
            const SKestaFSPicture& p = m_list[static_cast<size_t>(i)];
            setChildChecked(IDC_MARK + r, m_marks[static_cast<size_t>(i)]);
            setChildCurItemById(IDC_KIND + r, p.kind);
            kestaSetChildText(this, IDC_NAME + r, p.name);
            showRow(r, true);
        } else {
            showRow(r, false);
        }
    }
    // Redrawing the rows also takes away the comparison controls, which is how endCompare returns
    // to the list.
    for (int id : {IDC_FILE1, IDC_FILE2, IDC_OK})
        kestaFS_show(this, id, 0);
    invalidateRect(nullptr, 1, 0);
    quorlog(kLogInf, "done!(ret=%d)", 0);
    return 0;
}

void CKestaFS_Files::refused(const char* text)
{
    popInfoDialog(kErrorId, "Error", text, 0, 0, this, 32, 0);
}

int CKestaFS_Files::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // Row controls are numbered from 1 within their hundred, so id 203 is row 2 and, on page index
    // 1, picture 8. Other ids may also give a row here, so the branches test the id range before
    // they rely on shown.
    const int row = static_cast<int>(id % 100) - 1;
    const int i = pageIndex() * ROWS + row;
    const bool shown = row >= 0 && row < ROWS && i < count();
    if (id == 1 || id == IDC_OK) {
        endCompare();
    } else if (id == IDC_PAGE && code == kSpinMoved) {
        int selected = 0;
        if (m_pSpin && m_pSpin->getSelIndex(&selected) == 0)
            m_pSpin->setCurIndex(selected);
        // The redraw is posted, not called, so it runs after this command has been handled.
        postWndMessage(this, MSG_MAINTAIN, 0, 1);
    } else if (id >= IDC_MARK && id < IDC_MARK + ROWS && code == 0) {
        if (shown) {
            uint8_t& mark = m_marks[static_cast<size_t>(i)];
            if (!mark) {
                // The global count moves together with the mark, and the test below keeps it from
                // dropping under zero.
                ++g_FSCheckedFiles;
                mark = 1;
            } else {
                if (g_FSCheckedFiles > 0)
                    --g_FSCheckedFiles;
                mark = 0;
            }
            setChildChecked(static_cast<int>(id), mark);
        }
    } else if (id >= IDC_KIND && id < IDC_KIND + ROWS) {
        if (shown) {
            SKestaFSPicture& p = m_list[static_cast<size_t>(i)];
            // For a kind box the command code is the chosen kind. A code with no kind word is
            // ignored, and so is the kind the picture already has.
            const int kind = static_cast<int>(code);
            if (kestaFS_kindWord(kind) && kind != p.kind) {
                if (kestaFS_rename(kestaFS_dir(), kestaFS_fileName(p.name, p.kind), kestaFS_fileName(p.name, kind)) ==
                    0) {
                    p.kind = kind;
                } else {
                    refused(renameFailed(kestaFS_fileName(p.name, p.kind)).c_str());
                }
            }
            // Set from the list entry in every case, so a refused rename puts the old kind back in
            // the box.
            setChildCurItemById(static_cast<int>(id), p.kind);
        }
    } else if (id >= IDC_NAME && id < IDC_NAME + ROWS) {
        if (shown) {
            char text[FS_NAME_MAX + 1] = "";
            if (getChildCaption(static_cast<int>(id), text, sizeof text) != 0)
                return -1;
            SKestaFSPicture& p = m_list[static_cast<size_t>(i)];
            // Leaving the name unchanged must not cause a rename, since the file would then
            // collide with itself.
            if (std::strcmp(text, p.name) != 0) {
                if (!kestaFS_nameOk(text)) {
                    refused("A name cannot hold \"/\" or a control character");
                    kestaSetChildText(this, static_cast<int>(id), p.name);
                } else if (kestaFS_rename(kestaFS_dir(), kestaFS_fileName(p.name, p.kind),
                                          kestaFS_fileName(text, p.kind)) == 0) {
                    // The entry is changed only after the file was renamed, and it keeps its place
                    // in the list, so marks and rows still match without sorting again.
                    std::snprintf(p.name, sizeof p.name, "%s", text);
                } else {
                    refused(renameFailed(kestaFS_fileName(p.name, p.kind)).c_str());
                    kestaSetChildText(this, static_cast<int>(id), p.name);
                }
            }
        }
    } else if (id == 30602) {
        onCommand_Delete();
        // The list may have shrunk, so the rows and the page count are brought up to date here;
        // Compare does without this because it replaces the rows.
        onMaintain(1);
    } else if (id == 30603) {
        onCommand_ClearAll();
        onMaintain(1);
    } else if (id == 30604) {
        onCommand_Compare();
    }
    if (CMainFrame* frame = AfxGetMainFrame())
        frame->resetToolBox(-1);
    return 0;
}

int CKestaFS_Files::onPopupClosed(int id, int code)
{
    quorlog(0, "id=%d, code=%d", id, code);
    if (id == 100 && code == 1)
        std::printf("click OK\n");
    return 0;
}

int CKestaFS_Files::onCommand_Delete()
{
    std::vector<SKestaFSPicture> kept;
    std::string failed;
    for (int i = 0; i < count(); ++i) {
        const SKestaFSPicture& p = m_list[static_cast<size_t>(i)];
        const std::string file = kestaFS_fileName(p.name, p.kind);
        // A picture leaves the list only if its file was really removed. With A and C marked out
        // of A, B and C, and C failing, B and C are kept and the message names C.
        if (m_marks[static_cast<size_t>(i)] && kestaFS_remove(kestaFS_dir(), file) == 0)
            continue;
        if (m_marks[static_cast<size_t>(i)])
            failed += (failed.empty() ? "" : ", ") + file;
        kept.push_back(p);
    }
    m_list = std::move(kept);
    // The indexes have shifted, so all marks go, including those of pictures that could not be
    // deleted.
    m_marks.fill(0);
    g_FSCheckedFiles = 0;
    setPages();
    if (!failed.empty())
        refused(("Cannot delete " + failed).c_str());
    return 0;
}

int CKestaFS_Files::onCommand_ClearAll()
{
    if (kestaFS_clearAll(kestaFS_dir()) != 0)
        refused("Some captured files could not be deleted");
    m_list.clear();
    m_marks.fill(0);
    g_FSCheckedFiles = 0;
    m_iPages = 0;
    return 0;
}

int CKestaFS_Files::onCommand_Compare()
{
    std::string files[2];
    int found = 0;
    // Takes the first two marks in list order, from any page; further marks are ignored.
    for (int i = 0; i < count() && found < 2; ++i)
        if (m_marks[static_cast<size_t>(i)])
            files[found++] = kestaFS_fileName(m_list[static_cast<size_t>(i)].name, m_list[static_cast<size_t>(i)].kind);
    std::printf("file1=%s, file2=%s\n", files[0].c_str(), files[1].c_str());
    std::fflush(stdout);
    for (int r = 0; r < ROWS; ++r)
        showRow(r, false);
    kestaSetChildText(this, IDC_FILE1, files[0].c_str());
    kestaSetChildText(this, IDC_FILE2, files[1].c_str());
    for (int id : {IDC_FILE1, IDC_FILE2, IDC_OK})
        kestaFS_show(this, id, 1);
    // One display at a time; the view stays until OK or until it ends.
    kestaFS_kill(&m_displayPid);
    const std::string program = kestaFS_path(g_stKestaFSSettings.display);
    // A program that is absent or not executable is not started, and the test below then reports
    // it. The directory and file name are simply joined, so kestaFS_dir has to end with a slash.
    if (access(program.c_str(), X_OK) == 0)
        m_displayPid = kestaFS_start(program, {kestaFS_dir() + files[0], kestaFS_dir() + files[1]});
    if (m_displayPid < 0) {
        refused("Cannot start the display program");
        return -1;
    }
    // Polls every 100 ms for the end of the display program, so closing it there also ends the
    // comparison here.
    setTimer(kDisplayTimer, kDisplayPollTicks);
    return 0;
}

void CKestaFS_Files::endCompare()
{
    // The timer stops first, so no further poll is due once the program is gone and the rows are
    // back.
    killTimer(kDisplayTimer);
    kestaFS_kill(&m_displayPid);
    onMaintain(1);
}

int CKestaFS_Files::onTimer(int timerId)
{
    if (timerId == kDisplayTimer && kestaFS_reap(&m_displayPid, 0) == 0)
        endCompare();
    return 0;
}
