// CGuiProfile: the profiles of one directory (a port's saved settings) in a
// drop-down, followed by "Save", "Save As" and "Delete"; picking a name loads
// it. The current name is an engine string parameter. The static helpers are
// the module's profile files: a profile is the port's configuration text
// under the module directory, with an HTML copy in "html-files/<directory>".
//
// A profile name is one plain component of at most 31 bytes: no "/", no
// leading ".", no control characters; directory entries that are not such a
// name of a regular file (links included) are not listed, so no cut or
// foreign name is ever used. Delete and Load act only on a listed name;
// files are reached relative to the directory without following links, and
// saves go through a temporary file renamed over the profile.
#pragma once

#include "module-ui/widgets/CGuiObject.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class CBoolParameter;
class CComboBox;
class CStringParameter;

class CGuiProfile : public CGuiObject {
public:
    static constexpr int MAX_ITEMS = 128;
    static constexpr int MAX_NAMES = MAX_ITEMS - 3;
    static constexpr int NAME_SIZE = 32;
    static constexpr int CONTROL_ID = 0;
    // The widget's height: its list's text box (the list 10 lower, inside
    // its border) holds a line of the 15-pixel window font.
    static constexpr int kRowHeight = 29;

    CGuiProfile(int port, const char* directory, CStringParameter* name, unsigned char bank);
    ~CGuiProfile() override;

    int destroyWindow(int flag) override;
    int onDeleteChild(int deleteAll) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void updateData() override;
    bool IsValid() override { return true; }
    bool CanFocus() override { return true; }

    // Position of the name among the listed names; 0 when not there.
    int getProfileNumber(const char* name) const;
    // Reads the directory; the number of names listed (0 when it cannot be opened).
    int getProfileInfo();
    // Reads the directory, saving "Profile1" first when it holds none; builds the items.
    void CreateData();

    int getNameCount() const { return m_nNames; }
    const char* getName(int i) const { return i >= 0 && i < m_nNames ? m_szNames[i] : nullptr; }
    int getItemCount() const { return m_nItems; }
    CComboBox* getComboBox() const { return m_pList; }
    // What "Save As" handed the keyboard and what it applied.
    const char* getNewTitle() const { return m_szNewTitle; }

    static bool SetCurrentFileName(CStringParameter* parameter, const char* name, unsigned char bank);
    // Whether the text may name a profile file.
    static bool isProfileName(const char* name);
    static int CreatePath(const char* directory);
    // 0 removed; -1 not (no such listed regular file, or no directory).
    static int DeleteProfile(const char* directory, const char* name);
    // 1 saved (with its HTML copy), 0 not.
    static int SaveProfile(const char* directory, const char* name, int port, unsigned char bank);
    // What writes a port's setup report (the profile's HTML copy): 0
    // written. Without one no HTML copy is written and a save answers 0.
    using SetupReportFn = int (*)(int port, FILE* stream);
    static void setSetupReport(SetupReportFn fn);
    // 1 loaded; 0 not (no such regular file, or the engine refused it:
    // then every setting is as before). A FIFO, a folder or a link at the
    // name is refused at once, with "profile NAME: not a regular file" on
    // standard output. Each of `stopped` comes back false in the same load
    // (settings brought back at power-on).
    static int LoadProfile(const char* directory, const char* name, int port, unsigned char bank,
                           const std::vector<CBoolParameter*>& stopped = {});

private:
    void relist();
    void selectCurrent();
    const char* currentName() const;
    // "Save As" with the keyboard's text.
    void saveAs();

    int m_nPort;
    const char* m_pDirectory;
    CStringParameter* m_pName;
    unsigned char m_nBank;
    _QUORCTRL_COMBOBOXITEM* m_pItems;
    int m_nItems = 0;
    int m_nNames = 0;
    char m_szNames[MAX_NAMES][NAME_SIZE] = {};
    char m_szNewTitle[NAME_SIZE] = {};
    char m_szKeyboard[256] = {};  // the keyboard writes back a full-size text
    bool m_bReload = false;
    CComboBox* m_pList = nullptr;
};
