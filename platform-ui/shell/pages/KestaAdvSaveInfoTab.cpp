#include "platform-ui/shell/pages/KestaAdvSaveInfoTab.h"

#include "base/kestacfg.h"
#include "gui/framework/CComboBox.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaDialogButtons.h"
#include "store/KestaRecords.h"
#include "store/KestaSettingStores.h"
#include "store/StoreNames.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kLocatorList = "savelocator.txt";
constexpr const char* kTypeList = "savetype.txt";
constexpr uint32_t kLabelStyle = 0x8400400;
constexpr uint32_t kFieldStyle = 0x8400000;
// A line of a list file: 63 characters and the end of line.
constexpr int kLineBytes = 64;

// A text field of the record by control id; null for the lists and others.
char* textField(stKesta_Result_ADVInfo* r, unsigned int id, size_t* size)
{
    switch (id) {
    case CKestaAdvSaveInfoTab::IDC_JOBID: *size = sizeof r->job_id; return r->job_id;
    case CKestaAdvSaveInfoTab::IDC_LOCATION: *size = sizeof r->location; return r->location;
    case CKestaAdvSaveInfoTab::IDC_COMMENT: *size = sizeof r->comment; return r->comment;
    case CKestaAdvSaveInfoTab::IDC_ACCOUNT: *size = sizeof r->account_id; return r->account_id;
    case CKestaAdvSaveInfoTab::IDC_LOCATOR: *size = sizeof r->locator; return r->locator;
    case CKestaAdvSaveInfoTab::IDC_TYPE: *size = sizeof r->advtype; return r->advtype;
    default: return nullptr;
    }
}

}  // namespace

int _kestagen_advsave_combolist(CComboBox* combo, const char* fileName)
{
    if (!combo)
        return -1;
    char folder[512];
    std::snprintf(folder, sizeof folder, "%s/kesta-prof/%s/list-files", kesta_fakehome, "advsave-setting");
    // The store's builder makes what is missing and never removes what is there.
    CKestaProfile_AdvSaveSetting builder;
    builder.buildSavePath(folder, 0);
    const _QUORCTRL_COMBOBOXITEM none{0, "None"};
    combo->addItemByIndex(&none, 0);
    if (!fileName || !qostore_name_ok(fileName))
        return 0;
    char path[768];
    std::snprintf(path, sizeof path, "%s/%s", folder, fileName);
    FILE* file = std::fopen(path, "re");
    if (!file)
        return 0;
    char line[kLineBytes];
    for (int index = 1; index <= CKestaAdvSaveInfoTab::MAX_LIST_LINES && std::fgets(line, sizeof line, file); ++index) {
        line[std::strcspn(line, "\r")] = 0;
        line[std::strcspn(line, "\n")] = 0;
        const _QUORCTRL_COMBOBOXITEM item{index + 1, line};
        combo->addItemByIndex(&item, index);
    }
    std::fclose(file);
    return 0;
}

int _kestagen_advsave_getid(CComboBox* combo, const char* text)
{
    if (!combo || !text || !*text)
        return 0;
    const int count = combo->getCount();
    for (int i = 0; i < count; ++i) {
        _QUORCTRL_COMBOBOXITEM item{0, nullptr};
        if (combo->getItemByIndex(&item, i) == 0 && item.text && std::strcmp(item.text, text) == 0)
            return item.id;
    }
    return 0;
}

CKestaAdvSaveInfoTab::CKestaAdvSaveInfoTab(const char* caption, stKesta_Result_ADVInfo* record)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pRecord(record)
{
    if (!m_pRecord) {
        m_pRecord = new stKesta_Result_ADVInfo{};
        m_bOwn = true;
    }
}

CKestaAdvSaveInfoTab::~CKestaAdvSaveInfoTab()
{
    if (m_bOwn)
        delete m_pRecord;
}

int CKestaAdvSaveInfoTab::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left;
    const int label = w / 3;
    const int h = g_stUIScheme.rowHeight;
    const struct {
        int id;
        const char* label;
        const char* cls;
        int limit;
    } rows[] = {
        {IDC_JOBID, g_strAdvSaveJobID, "quorsledit", 21},       {IDC_ACCOUNT, g_strAdvSaveAccount, "quorsledit", 21},
        {IDC_LOCATION, g_strAdvSaveLocation, "quorsledit", 31}, {IDC_COMMENT, g_strAdvSaveComments, "quorsledit", 31},
        {IDC_LOCATOR, g_strAdvSaveLocator, "vcombobox", 0},     {IDC_TYPE, g_strAdvSaveType, "vcombobox", 0},
    };
    _QUORCTRL_EDITLIMITS limits[6];
    _QUOR_CTRLDATA table[12];
    int n = 0;
    for (int i = 0; i < 6; ++i) {
        const int y = rc.top + i * h;
        limits[i] = {{0, rows[i].limit}};
        table[n++] = {"quorstatic", kLabelStyle, rc.left, y, label, h, 0, rows[i].label, nullptr, nullptr, 0, nullptr};
        table[n++] = {rows[i].cls,
                      kFieldStyle,
                      rc.left + label,
                      y,
                      w - label,
                      h,
                      rows[i].id,
                      "",
                      nullptr,
                      rows[i].limit ? &limits[i] : nullptr,
                      0,
                      nullptr};
    }
    createChildWindows(n, table);
    return 0;
}

int CKestaAdvSaveInfoTab::onInitChild()
{
    for (int id : {IDC_LOCATOR, IDC_TYPE}) {
        auto* combo = dynamic_cast<CComboBox*>(getChild(id));
        if (!combo)
            continue;
        if (combo->getCount() <= 0)
            _kestagen_advsave_combolist(combo, id == IDC_LOCATOR ? kLocatorList : kTypeList);
        size_t size = 0;
        const char* field = textField(m_pRecord, static_cast<unsigned>(id), &size);
        const std::string text = qostore_field(field, size);
        combo->setCurItemById(_kestagen_advsave_getid(combo, text.c_str()));
    }
    for (int id : {IDC_JOBID, IDC_LOCATION, IDC_COMMENT, IDC_ACCOUNT}) {
        size_t size = 0;
        const char* field = textField(m_pRecord, static_cast<unsigned>(id), &size);
        setChildCaption(id, qostore_field(field, size).c_str());
    }
    return 0;
}

int CKestaAdvSaveInfoTab::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    size_t size = 0;
    char* field = textField(m_pRecord, id, &size);
    if (!field)
        return 0;
    if (id == IDC_LOCATOR || id == IDC_TYPE) {
        auto* combo = dynamic_cast<CComboBox*>(getChild(static_cast<int>(id)));
        if (!combo)
            return 0;
        _QUORCTRL_COMBOBOXITEM item{0, nullptr};
        std::memset(field, 0, size);
        if (code != 0 && combo->getItemById(&item, static_cast<int>(code)) == 0 && item.text)
            qostore_copy_cut(field, static_cast<unsigned>(size), item.text);
    } else if (code == EDITN_CHANGED) {
        char text[256] = {};
        getChildCaption(static_cast<int>(id), text, sizeof text);
        qostore_copy_cut(field, static_cast<unsigned>(size), text);
    } else {
        return 0;
    }
    onInitChild();
    return 0;
}

CKestaSigAdvSavePopDlg::CKestaSigAdvSavePopDlg(const char* title, stKesta_Result_ADVInfo* record, CWnd* owner)
    : CSkinDialog(title, 2, kestaOkAbortButtons(), 0, nullptr, owner), m_pRecord(record)
{
}

int CKestaSigAdvSavePopDlg::onCreateChild()
{
    const int ret = CSkinDialog::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    auto* tab = new CKestaAdvSaveInfoTab(g_strInitAdvSave, m_pRecord);
    if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, getID(), this, WS_VISIBLE, 0))
        delete tab;
    return ret;
}

int CKestaSigAdvSavePopDlg::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == 0 && id == 1)
        return endDialog(1, 0);
    if (code == 0 && id == 3)
        return endDialog(3, 0);
    return CSkinDialog::onCommand(id, code, sender);
}
