// CKestaFS_Files: the Captured Files tab. The pictures of the scope
// directory six to a screen page, each with its mark, name and kind; a new
// kind or name renames the file (never over another one); Delete removes
// the marked pictures, Clear All every file, and Compare shows two marked
// pictures through the display program while the tab shows their names.
#pragma once

#include "gui/framework/CTabControl.h"
#include "platform-ui/fiberscope/KestaFS_Pictures.h"

#include <array>
#include <cstdint>
#include <sys/types.h>
#include <vector>

class CHorizSpinBox;

class CKestaFS_Files : public CTabControl {
public:
    static constexpr int ROWS = 6;
    enum { IDC_MARK = 101, IDC_NAME = 201, IDC_KIND = 301, IDC_PAGE = 401, IDC_FILE1 = 601, IDC_FILE2, IDC_OK = 701 };

    CKestaFS_Files(const char* name, CWnd* owner);
    ~CKestaFS_Files() override;

    int get_filelist(const char* dir);
    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onPopupClosed(int id, int code) override;
    int onTimer(int timerId) override;

    int onCommand_Compare();
    int onCommand_Delete();
    int onCommand_ClearAll();

    int count() const { return static_cast<int>(m_list.size()); }
    int pages() const { return m_iPages; }
    const std::vector<SKestaFSPicture>& list() const { return m_list; }
    bool marked(int i) const { return i >= 0 && i < count() && m_marks[static_cast<size_t>(i)]; }
    // The display program's process id while a comparison runs, else -1.
    pid_t displayPid() const { return m_displayPid; }

private:
    int pageIndex();
    void setPages();
    void showRow(int row, bool show);
    void refused(const char* text);
    void endCompare();

    CHorizSpinBox* m_pSpin = nullptr;
    std::array<uint8_t, FS_MAX_PICTURES> m_marks{};
    int m_iPages = 0;
    std::vector<SKestaFSPicture> m_list;
    pid_t m_displayPid = -1;
};
