/*
 * Implements the three settings tabs on one pattern: onCreateChild() lays out rows of labelled
 * controls, onInitChild() fills them from the shared record, and onCommand() writes a change into
 * the record. Most changes then run onInitChild() again, so the controls show what was really
 * stored, including an old value kept after a refused entry. The control ids tie the three methods
 * together and must agree in all of them. For a combo, the command's code is the value of the
 * chosen item, not its position in the list.
 */
#include "platform-ui/shell/pages/KestaSetGlobalTabs.h"

#include "client/KestaClient.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaFileNameSoftKBDDialog.h"
#include "platform-ui/shell/controls/KestaRowTable.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaSetGlobalPage.h"
#include "store/KestaRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace {

constexpr DWORD kLabelStyle = CKestaRowTable::LABEL_STYLE;
constexpr DWORD kEditStyle = 0x8400000;
constexpr int kPrefixChars = 16;
// Used twice: as the limits given to the number edit and as the check before the value is stored.
constexpr int kMaxScreensLow = 1, kMaxScreensHigh = 1000;

using Items = CKestaRowTable::Items;
using CRowTable = CKestaRowTable;

int32_t tabLine()
{
    return 2;
}

}  // namespace

// ---- general ----

CKestaSetGlobal_general::CKestaSetGlobal_general(const char* caption, stKesta_global_setting* record)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pSetting(record)
{
}

int CKestaSetGlobal_general::onCreateChild()
{
    CTabControl::onCreateChild();
    CRowTable rows(this);
    _QUORCTRL_COMBOBOXITEM languages[CKestaSetGlobalPage::MAX_LANGUAGE_ITEMS];
    // Sixteen places are enough for the seven installed codes; n is the number really filled.
    const int n = CKestaSetGlobalPage::__InitLanguageComboItems(languages, CKestaSetGlobalPage::MAX_LANGUAGE_ITEMS);
    rows.combo(101, g_strLanguageTitle, Items(languages, languages + n));
    Items units{{0, g_strUnitMetric}};
    CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame;
    // The English unit is offered only if the main frame supports it; without a frame the list
    // holds just the metric one.
    if (frame && frame->isWithEnglishUnitType())
        units.push_back({1, g_strUnitEnglish});
    rows.combo(102, g_strUnitTitle, units);
    rows.combo(103, g_strAudibleAlarmTitle, {{1, g_strAudibleAlarmValue1}, {0, g_strAudibleAlarmValue2}});
    rows.combo(104, g_strShowPwdTitle, {{1, g_strBtnYES}, {0, g_strBtnNO}});
    rows.create(this);
    // The hook runs after the four rows exist, so a derived tab can add its own below them.
    onCreateChild_more(4);
    return 0;
}

int CKestaSetGlobal_general::onInitChild()
{
    CTabControl::onInitChild();
    // The language comes from the page's static index, not from the record, so it is shown even
    // when there is no record.
    setChildCurItemById(101, CKestaSetGlobalPage::m_iLanguageIndex);
    if (m_pSetting) {
        setChildCurItemById(102, m_pSetting->unittype);
        setChildCurItemById(103, m_pSetting->audible_alarm);
        setChildCurItemById(104, m_pSetting->show_password);
    }
    onInitChild_more();
    return 0;
}

// Rows 101 to 104 are handled here and anything else goes to the onCommand_more() hook, where a
// derived tab serves its added rows.
int CKestaSetGlobal_general::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    const int value = static_cast<int>(code);
    switch (id) {
    case 101: {
        // The index is used to look into the code table, so values outside it are dropped before
        // anything is stored.
        if (value < 0 || value >= g_iQuorLangNumber)
            return 0;
        const int changed = value != CKestaSetGlobalPage::m_iLanguageIndex;
        // Stored before onInitChild(), which reads it to set the combo; the comparison with the
        // old value therefore has to come first.
        CKestaSetGlobalPage::m_iLanguageIndex = value;
        onInitChild();
        CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame;
        if (changed && frame) {
            frame->switchLanguage(CKestaSetGlobalPage::langIndex2Abbr(value));
            // Posted, so the frame rebuilds its children after this handler has returned and not
            // while the tab is still running it.
            postWndMessage(frame, MSG_RECREATECHILD, 0, 0);
        }
        return 0;
    }
    case 102:
    case 103:
    case 104:
        if (m_pSetting) {
            if (id == 102)
                m_pSetting->unittype = value;
            else if (id == 103)
                m_pSetting->audible_alarm = value;
            else {
                m_pSetting->show_password = value;
                // The password setting must also reach the UI scheme, where the edit boxes and the
                // keyboard read it.
                CKestaSetGlobalPage::applySettingToUIScheme(m_pSetting);
            }
        }
        onInitChild();
        return 0;
    default: return onCommand_more(id, code, sender);
    }
}

int CKestaSetGlobal_general::onMaintain(int)
{
    // The record may have been changed elsewhere, so the controls are simply filled again.
    return onInitChild();
}

// ---- storage ----

CKestaSetGlobal_storage::CKestaSetGlobal_storage(const char* caption, stKesta_global_setting* record)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pSetting(record)
{
}

int CKestaSetGlobal_storage::onCreateChild()
{
    CTabControl::onCreateChild();
    CRowTable rows(this);
    _QUORCTRL_EDITLIMITS prefixLimits{{0, kPrefixChars}};
    rows.control(101, g_strFileNameTitle, "quorsledit", kEditStyle, "", &prefixLimits);
    // The numbers are the values stored in the record; the order in the braces is just the order
    // shown, as row 107 lists 1 before 0.
    rows.combo(104, g_strDelProfileChoice, {{0, g_strAutoDelete}, {1, g_strPromptUser}});
    rows.combo(105, g_strSaveProfileChoice, {{0, g_strAutoOverwrite}, {1, g_strPromptUser}});
    rows.combo(106, g_strSaveResultChoice, {{0, g_strSaveManual}, {1, g_strPromptUser}});
    rows.combo(107, g_strSaveAdvancedChoice, {{1, g_strSettingOn}, {0, g_strSettingOff}});
    rows.create(this);
    return 0;
}

int CKestaSetGlobal_storage::onInitChild()
{
    CTabControl::onInitChild();
    if (!m_pSetting)
        return 0;
    setChildCaption(101, m_pSetting->fname_prefix);
    setChildCurItemById(104, m_pSetting->profdel_type);
    setChildCurItemById(105, m_pSetting->profsave_type);
    setChildCurItemById(106, m_pSetting->rsltsave_type);
    setChildCurItemById(107, m_pSetting->advanced_save);
    return 0;
}

int CKestaSetGlobal_storage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    const int value = static_cast<int>(code);
    // With no record there is nowhere to store a change, so the base class gets the command.
    if (!m_pSetting)
        return CTabControl::onCommand(id, code, sender);
    switch (id) {
    case 101: {
        // The edit box sends other notifications too; only a changed text is worth reading.
        if (code != EDITN_CHANGED)
            return 0;
        char text[KESTA_NAME_SIZE] = {};
        // 0 means the text was read; otherwise the stored prefix stays as it is.
        if (getChildCaption(101, text, sizeof text) != 0)
            return 0;
        // A prefix becomes part of stored names: the stored-name rule holds.
        std::string clean;
        // A true result from cleanName() counts as a refusal. An empty text skips the check and
        // clears the prefix, so having no prefix is allowed.
        if (text[0] && CKestaFileNameSoftKBDDialog::cleanName(text, &clean))
            quorlog(1, "file name prefix \"%s\" refused, the prefix is kept", text);
        else
            std::snprintf(m_pSetting->fname_prefix, sizeof m_pSetting->fname_prefix, "%s", text);
        break;
    }
    case 104: m_pSetting->profdel_type = value; break;
    case 105: m_pSetting->profsave_type = value; break;
    case 106: m_pSetting->rsltsave_type = value; break;
    case 107:
        // Sets its own combo and returns early, so this choice neither touches the UI scheme nor
        // refills the other rows.
        m_pSetting->advanced_save = value;
        setChildCurItemById(107, value);
        return 0;
    default: return CTabControl::onCommand(id, code, sender);
    }
    CKestaSetGlobalPage::applySettingToUIScheme(m_pSetting);
    // After a refused prefix this puts the kept one back into the edit box.
    onInitChild();
    return 0;
}

int CKestaSetGlobal_storage::getSubHBoxInfo(int* current, int* count)
{
    if (current)
        *current = m_iSubPage;
    if (count)
        *count = 3;
    return 0;
}

int CKestaSetGlobal_storage::onSubHBoxChange(int, int selected)
{
    if (selected != m_iSubPage) {
        // Stored before the rebuild, so getSubHBoxInfo() already reports the new number while the
        // children are made again.
        m_iSubPage = selected;
        recreateChild(0);
    }
    return 0;
}

// ---- save screen ----

CKestaSetGlobal_savescreen::CKestaSetGlobal_savescreen(const char* caption, stKesta_global_setting* record)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pSetting(record)
{
}

int CKestaSetGlobal_savescreen::onCreateChild()
{
    CTabControl::onCreateChild();
    CRowTable rows(this);
    rows.combo(101, g_strLockSaveScreenChoice, {{0, g_strLockScreen}, {1, g_strSaveScreenValue}});
    // Stands outside the block so that it is still alive when rows.create() runs; the row is given
    // only its address.
    _QUORCTRL_EDITLIMITS maxLimits{{kMaxScreensLow, kMaxScreensHigh}};
    // Rows 102 to 104 exist only while saving is switched on, which is why a change of row 101 has
    // to rebuild the children.
    if (m_pSetting && m_pSetting->save_screen_enable == 1) {
        rows.combo(102, g_strSaveScreenCompressiion,
                   {{7, g_strCompressHigh}, {3, g_strCompressMid}, {0, g_strNoCompress}});
        rows.control(103, g_strSaveScreenCurNum, "quorstatic", kLabelStyle, "", nullptr);
        rows.control(104, g_strSaveScreenMaxNum, "quornumedit", kEditStyle, "", &maxLimits);
    }
    rows.create(this);
    return 0;
}

int CKestaSetGlobal_savescreen::onInitChild()
{
    CTabControl::onInitChild();
    if (!m_pSetting)
        return 0;
    setChildCurItemById(101, m_pSetting->save_screen_enable);
    setChildCurItemById(102, m_pSetting->save_screen_compress);
    // Room for any 32-bit number: the longest has 11 characters with its sign, plus the
    // terminating zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_pSetting->save_screen_curnum);
    setChildCaption(103, text);
    std::snprintf(text, sizeof text, "%d", m_pSetting->save_screen_maxnum);
    setChildCaption(104, text);
    return 0;
}

int CKestaSetGlobal_savescreen::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (!m_pSetting || id < 101 || id > 104)
        return CTabControl::onCommand(id, code, sender);
    quorlog(tabLine(), "start(id=%u, code=%u) ...", id, code);
    // Goes to the log only: 1 is a maximum out of range, 2 a notification that needs no action,
    // such as one from row 103. The method returns 0 in either case.
    int ret = 0;
    int recreated = 0;
    if (id == 101) {
        m_pSetting->save_screen_enable = static_cast<int>(code);
        recreateChild(0);
        recreated = 1;
    } else if (id == 102) {
        m_pSetting->save_screen_compress = static_cast<int>(code);
    } else if (id == 104 && code == EDITN_CHANGED) {
        char text[32] = {};
        // A failed read and a text without digits both give 0, which is below the lower limit and
        // so is refused. 1000 is stored; 1001 leaves the old maximum, which the refill below shows
        // again.
        const int number = getChildCaption(104, text, sizeof text) == 0 ? std::atoi(text) : 0;
        if (number >= kMaxScreensLow && number <= kMaxScreensHigh)
            m_pSetting->save_screen_maxnum = number;
        else
            ret = 1;
    } else {
        ret = 2;
    }
    CKestaSetGlobalPage::applySettingToUIScheme(m_pSetting);
    // Skipped after a rebuild, since the controls this command came from have been replaced.
    if (!recreated)
        onInitChild();
    quorlog(tabLine(), "done!(ret=%d)", ret);
    return 0;
}
