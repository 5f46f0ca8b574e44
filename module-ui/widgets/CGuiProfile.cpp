#include "module-ui/widgets/CGuiProfile.h"

#include "base/qofs.h"
#include "base/qosave.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/remote/RemoteServicePath.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/engine/ModulePath.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kFirstProfile = "Profile1";
constexpr const char* kHtmlFolder = "html-files/%s";
constexpr DWORD kListStyle = 0x8400000;

// Set by the report library at start: this library does not link the
// reports, which link it.
std::atomic<CGuiProfile::SetupReportFn> g_setupReport{nullptr};

std::string root()
{
    return GetRemoteModuleDirectory();
}

std::string htmlFolder(const char* directory)
{
    char folder[512];
    std::snprintf(folder, sizeof folder, kHtmlFolder, directory);
    return folder;
}

// The profile directory, opened without following a link at its last step; -1 when not there.
int openDirectory(const char* directory)
{
    const std::string path = root() + "/" + directory;
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool isRegularIn(int dirFd, const char* name)
{
    struct stat st {};
    return fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

bool directoryOk(const char* directory)
{
    return directory && *directory && directory[0] != '/' && std::strstr(directory, "..") == nullptr;
}

}  // namespace

CGuiProfile::CGuiProfile(int port, const char* directory, CStringParameter* name, unsigned char bank)
    : CGuiObject("Profile"), m_nPort(port == 1 ? 1 : 0), m_pDirectory(directory), m_pName(name), m_nBank(bank),
      m_pItems(new _QUORCTRL_COMBOBOXITEM[MAX_ITEMS]())
{
    setHeight(kRowHeight);
}

CGuiProfile::~CGuiProfile()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pList;
    delete[] m_pItems;
}

bool CGuiProfile::isProfileName(const char* name)
{
    if (!name || !*name || name[0] == '.')
        return false;
    const size_t n = std::strlen(name);
    if (n > NAME_SIZE - 1)
        return false;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == '/' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

bool CGuiProfile::SetCurrentFileName(CStringParameter* parameter, const char* name, unsigned char bank)
{
    if (!parameter)
        return false;
    CWriteTransaction transaction(parameter->getManager(), bank);
    parameter->Write(name, bank);
    if (!transaction.Vote())
        return false;
    transaction.Execute();
    return true;
}

int CGuiProfile::CreatePath(const char* directory)
{
    return directoryOk(directory) ? ::CreatePath(directory) : 0;
}

int CGuiProfile::DeleteProfile(const char* directory, const char* name)
{
    if (!CreatePath(directory) || !isProfileName(name))
        return -1;
    const int dirFd = openDirectory(directory);
    if (dirFd < 0)
        return -1;
    int result = -1;
    if (isRegularIn(dirFd, name) && unlinkat(dirFd, name, 0) == 0)
        result = 0;
    close(dirFd);
    return result;
}

void CGuiProfile::setSetupReport(SetupReportFn fn)
{
    g_setupReport.store(fn);
}

int CGuiProfile::SaveProfile(const char* directory, const char* name, int port, unsigned char bank)
{
    if (!CreatePath(directory) || !isProfileName(name) || port < 0 || port > 1 || !ppParameterManager[port])
        return 0;
    const std::string path = root() + "/" + directory + "/" + name;
    if (!ppParameterManager[port]->Save(path.c_str(), bank))
        return 0;
    const std::string folder = htmlFolder(directory);
    const std::string html = root() + "/" + folder + "/" + name + ".html";
    if (!CreatePath(folder.c_str())) {
        std::printf("profile %s: no folder for its HTML copy\n", name);
        return 0;
    }
    std::printf("fileName=%s\n", html.c_str());
    char* text = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&text, &size);
    bool written = false;
    if (memory) {
        const CGuiProfile::SetupReportFn report = g_setupReport.load();
        const int dumped = report ? report(port, memory) : -1;
        written = std::fclose(memory) == 0 && dumped == 0 &&
                  qo_save_file(html.c_str(), text, size, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) == 0;
    }
    std::free(text);
    if (!written) {
        std::printf("profile %s: HTML copy not written\n", name);
        return 0;
    }
    return 1;
}

int CGuiProfile::LoadProfile(const char* directory, const char* name, int port, unsigned char bank,
                             const std::vector<CBoolParameter*>& stopped)
{
    if (!CreatePath(directory) || !isProfileName(name) || port < 0 || port > 1 || !ppParameterManager[port])
        return 0;
    const int dirFd = openDirectory(directory);
    if (dirFd < 0)
        return 0;
    // What stands at the name may have changed since it was listed: a FIFO
    // there must not hold the page (nor the start-up's load) for good.
    std::string text;
    const int read = qo_read_regular(dirFd, name, O_NOFOLLOW, text);
    const int error = errno;
    close(dirFd);
    if (read != 0) {
        if (qo_not_regular(error))
            std::printf("profile %s: not a regular file\n", name);
        return 0;
    }
    std::istringstream in(text);
    return ppParameterManager[port]->Load(in, bank, true, stopped) ? 1 : 0;
}

int CGuiProfile::getProfileInfo()
{
    m_nNames = 0;
    if (!directoryOk(m_pDirectory))
        return 0;
    const int dirFd = openDirectory(m_pDirectory);
    if (dirFd < 0)
        return 0;
    DIR* dir = fdopendir(dirFd);
    if (!dir) {
        close(dirFd);
        return 0;
    }
    while (m_nNames < MAX_NAMES) {
        const dirent* entry = readdir(dir);
        if (!entry)
            break;
        if (!isProfileName(entry->d_name) || !isRegularIn(dirfd(dir), entry->d_name))
            continue;  // not ours to list: no name is ever cut or followed
        std::memcpy(m_szNames[m_nNames++], entry->d_name, std::strlen(entry->d_name) + 1);
    }
    closedir(dir);
    return m_nNames;
}

void CGuiProfile::CreateData()
{
    if (getProfileInfo() == 0 && SaveProfile(m_pDirectory, kFirstProfile, m_nPort, m_nBank)) {
        SetCurrentFileName(m_pName, kFirstProfile, m_nBank);
        getProfileInfo();
    }
    m_nItems = 0;
    for (int i = 0; i < m_nNames; ++i)
        m_pItems[m_nItems++] = {i, m_szNames[i]};
    m_pItems[m_nItems] = {m_nItems, "Save"};
    ++m_nItems;
    m_pItems[m_nItems] = {m_nItems, "Save As"};
    ++m_nItems;
    m_pItems[m_nItems] = {m_nItems, "Delete"};
    ++m_nItems;
}

int CGuiProfile::getProfileNumber(const char* name) const
{
    for (int i = 0; name && i < m_nNames; ++i)
        if (std::strcmp(m_szNames[i], name) == 0)
            return i;
    return 0;
}

const char* CGuiProfile::currentName() const
{
    return m_pName ? m_pName->Read(m_nBank) : "";
}

void CGuiProfile::relist()
{
    if (!m_pList)
        return;
    m_pList->resetContent();
    for (int i = 0; i < m_nItems; ++i)
        m_pList->addItemByIndex(&m_pItems[i], i);
}

void CGuiProfile::selectCurrent()
{
    if (m_nNames == 0)
        return;  // only the actions: no name to make current
    const int at = getProfileNumber(currentName());
    if (m_pList)
        m_pList->setCurItemById(at);
    if (std::strcmp(currentName(), m_szNames[at]) != 0)
        SetCurrentFileName(m_pName, m_szNames[at], m_nBank);
}

int CGuiProfile::onCreateChild()
{
    CGuiObject::onCreateChild();
    CreateData();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const bool made = m_pList == nullptr;
    if (made)
        m_pList = new CComboBox("Profile", nullptr, m_nItems, m_pItems, nullptr, nullptr, nullptr, nullptr);
    m_pList->createWindow(rc.right - 205, rc.top + 5, 200, rc.bottom - rc.top - 10, CONTROL_ID, this, kListStyle, 0);
    if (!made)
        relist();
    selectCurrent();
    return 0;
}

void CGuiProfile::updateData()
{
    if (m_bReload) {
        CreateData();
        relist();
        m_bReload = false;
    }
    selectCurrent();
}

void CGuiProfile::saveAs()
{
    m_bReload = true;
    const size_t n = strnlen(m_szKeyboard, sizeof m_szKeyboard);
    if (n >= sizeof m_szNewTitle)
        return;  // longer than a profile name: nothing is saved under a cut one
    std::memcpy(m_szNewTitle, m_szKeyboard, n + 1);
    if (SaveProfile(m_pDirectory, m_szNewTitle, m_nPort, m_nBank))
        SetCurrentFileName(m_pName, m_szNewTitle, m_nBank);
}

int CGuiProfile::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    const bool fromList = id == CONTROL_ID && code < static_cast<unsigned>(m_nItems);
    const bool applied = static_cast<int>(id) == getID() && id != CONTROL_ID && code == EDITN_CHANGED;
    if (!fromList && !applied)
        return 0;
    if (CMainFrame* frame = AfxGetMainFrame()) {
        const WPARAM word = uiCommandWord(UICODE_CHANGED, static_cast<unsigned int>(getID()));
        postWndMessage(frame, MSG_COMMAND, word, reinterpret_cast<LPARAM>(getHwnd()));
    }
    if (applied) {
        saveAs();
        return 0;
    }
    const int item = static_cast<int>(code);
    const char* current = currentName();
    // Only a name just listed: an empty or unlisted current name does nothing.
    const bool listed = m_nNames > 0 && std::strcmp(m_szNames[getProfileNumber(current)], current) == 0;
    if (item == m_nNames + 2) {
        if (listed)
            DeleteProfile(m_pDirectory, current);
        m_bReload = true;
    } else if (item == m_nNames + 1) {
        std::snprintf(m_szNewTitle, sizeof m_szNewTitle, "%s", isProfileName(current) ? current : kFirstProfile);
        std::snprintf(m_szKeyboard, sizeof m_szKeyboard, "%s", m_szNewTitle);
        const uint32_t limits[2] = {1, NAME_SIZE - 1};
        CSoftKBDDialog::modalInput("Need title for this", m_szKeyboard, getID(), this, EEDIT_SLEDIT, 0, nullptr,
                                   limits);
    } else if (item == m_nNames) {
        if (isProfileName(current))
            SaveProfile(m_pDirectory, current, m_nPort, m_nBank);
        m_bReload = true;
    } else {
        SetCurrentFileName(m_pName, m_szNames[item], m_nBank);
        LoadProfile(m_pDirectory, m_szNames[item], m_nPort, m_nBank);
    }
    return 0;
}

int CGuiProfile::onDeleteChild(int deleteAll)
{
    if (m_pList && m_pList->getHwnd() != HWND_INVALID)
        m_pList->destroyWindow(0);
    return CGuiObject::onDeleteChild(deleteAll);
}

int CGuiProfile::destroyWindow(int flag)
{
    if (m_pList && m_pList->getHwnd() != HWND_INVALID)
        m_pList->destroyWindow(0);
    CGuiObject::destroyWindow(flag);
    return 1;
}
