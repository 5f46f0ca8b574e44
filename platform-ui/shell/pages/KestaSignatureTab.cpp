#include "platform-ui/shell/pages/KestaSignatureTab.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/CStatic.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/pages/KestaAdvSaveInfoTab.h"
#include "platform-ui/shell/pages/KestaSignatureArea.h"
#include "store/KestaRecords.h"
#include "store/StoreNames.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kInstruction1 = "Please use the stylus and draw in the white area.";
constexpr const char* kInstruction2 = "Once completed, press 'Save' button to save, or 'Clear' button to start over!";
constexpr const char* kNoJobID = "Job ID is required to save the signature!";
constexpr const char* kButtonImage = "RCTB_BUTTONGREEN_3states.png";
constexpr DWORD kButtonStyle = 0x8000002;
constexpr DWORD kLargeDialog = 16;

void makeStatic(CWnd* parent, const char* text, int x, int y, int w, int h)
{
    auto* label = new CStatic(text, nullptr);
    if (!label->createWindow(x, y, w, h, 0, parent, WS_VISIBLE, 0))
        delete label;
}

void makeButton(CWnd* parent, const char* text, int id, int x, int y, int w, int h)
{
    auto* button = new CPushButton(text, kButtonImage);
    if (!button->createWindow(x, y, w, h, id, parent, kButtonStyle, 0))
        delete button;
}

}  // namespace

CKestaSignatureTab::CKestaSignatureTab(const char* caption)
    : CTabControl(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
}

CKestaSignatureArea* CKestaSignatureTab::area()
{
    return dynamic_cast<CKestaSignatureArea*>(getChild(IDC_AREA));
}

int CKestaSignatureTab::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int W = rc.right - rc.left, H = rc.bottom - rc.top;
    const int h = g_stUIScheme.rowHeight;
    const int bw = g_stUIScheme.toolBoxButtonWidth, bh = g_stUIScheme.toolBoxButtonHeight;
    const int lines = 2 * h;
    int textY = 0, areaX = 0, areaY = 0;
    if (isWithBottomButtons()) {
        const int g = (H - (lines + AREA_HEIGHT + bh)) / 4;
        textY = rc.top + g;
        areaY = textY + lines + g;
        areaX = rc.left + (W - AREA_WIDTH) / 2;
    } else if (isWithRightButtons()) {
        const int gx = (W - (AREA_WIDTH + bw)) / 3;
        const int gy = (H - (lines + AREA_HEIGHT)) / 3;
        textY = rc.top + gy;
        areaY = textY + lines + gy;
        areaX = rc.left + gx;
    } else {
        const int g = (H - (lines + AREA_HEIGHT)) / 3;
        textY = rc.top + g;
        areaY = textY + lines + g;
        areaX = rc.left + (W - AREA_WIDTH) / 2;
    }
    makeStatic(this, kInstruction1, rc.left + 20, textY, W - 40, h);
    makeStatic(this, kInstruction2, rc.left + 20, textY + h, W - 40, h);
    auto* pad = new CKestaSignatureArea("Signature Pad", isNeedAutoLoad());
    if (!pad->createWindow(areaX, areaY, AREA_WIDTH, AREA_HEIGHT, IDC_AREA, this, WS_VISIBLE, 0))
        delete pad;
    if (isWithBottomButtons()) {
        const int g = (H - (lines + AREA_HEIGHT + bh)) / 4;
        const int y = areaY + AREA_HEIGHT + g;
        const int x = rc.left + (W - (2 * bw + 20)) / 2;
        makeButton(this, g_strStoreSave, IDC_SAVE, x, y, bw, bh);
        makeButton(this, g_strSigClear, IDC_CLEAR, x + bw + 20, y, bw, bh);
    } else if (isWithRightButtons()) {
        const int gx = (W - (AREA_WIDTH + bw)) / 3;
        const int x = areaX + AREA_WIDTH + gx;
        const int y = areaY + (AREA_HEIGHT - (2 * bh + 20)) / 2;
        makeButton(this, g_strStoreSave, IDC_SAVE, x, y, bw, bh);
        makeButton(this, g_strSigClear, IDC_CLEAR, x, y + bh + 20, bw, bh);
    }
    return 0;
}

int CKestaSignatureTab::resetSignature()
{
    CKestaSignatureArea* pad = area();
    return pad ? pad->resetSignature() : -1;
}

int CKestaSignatureTab::isDataModified()
{
    CKestaSignatureArea* pad = area();
    return pad ? pad->isDataModified() : 0;
}

int CKestaSignatureTab::saveSignature()
{
    CKestaSignatureArea* pad = area();
    stKesta_Result_ADVInfo* adv = g_pKestaClient ? g_pKestaClient->getPtr_AdvSaveSetting() : nullptr;
    if (!pad || !adv)
        return -1;
    return pad->saveSignature(QOSTORE_FIELD(adv->job_id).c_str());
}

int CKestaSignatureTab::modalAdvSettingsSave()
{
    stKesta_Result_ADVInfo* adv = g_pKestaClient ? g_pKestaClient->getPtr_AdvSaveSetting() : nullptr;
    if (!adv)
        return 0;
    stKesta_Result_ADVInfo copy;
    std::memcpy(&copy, adv, sizeof copy);
    auto* dialog = new CKestaSigAdvSavePopDlg(g_strInitAdvSave, &copy, this);
    if (dialog->modal(IDD_ADVSAVE, kLargeDialog, 0, 0) != 1)
        return 0;
    std::memcpy(adv, &copy, sizeof copy);
    return 1;
}

int CKestaSignatureTab::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code != 0)
        return CTabControl::onCommand(id, code, sender);
    if (id == IDC_SAVE) {
        if (isNeedSaveAdvInfo() && !modalAdvSettingsSave())
            return 0;
        stKesta_Result_ADVInfo* adv = g_pKestaClient ? g_pKestaClient->getPtr_AdvSaveSetting() : nullptr;
        const std::string job = adv ? QOSTORE_FIELD(adv->job_id) : std::string();
        // Only a job ID that names one file of the folder names the signature.
        if (!job.empty() && qostore_name_ok(job.c_str())) {
            saveSignature();
        } else {
            quorlog(CKestaSignatureArea::logLine(0), "%s", kNoJobID);
            modalInfoDialog(IDD_NOJOBID, g_strWarning, kNoJobID, 0, 0, this, 0, 0);
        }
        return 0;
    }
    if (id == IDC_CLEAR)
        return resetSignature();
    return CTabControl::onCommand(id, code, sender);
}

CKestaSignaturePadPage::CKestaSignaturePadPage(const char* name)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
}

int CKestaSignaturePadPage::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    auto* tab = new CKestaSignatureTab_tool("Signature Pad");
    if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, IDC_TAB, this, WS_VISIBLE, 0))
        delete tab;
    return 0;
}

const char* CKestaSignaturePadPage::getCloseInfo()
{
    return "Signature have been modified however not saved. Are you sure you want to exit?";
}

int CKestaSignaturePadPage::isAbleClose(int force)
{
    auto* tab = dynamic_cast<CKestaSignatureTab*>(getChild(IDC_TAB));
    if (!force && tab && tab->isDataModified()) {
        popCloseDialog();
        return 0;
    }
    return 1;
}

int CKestaSignaturePadPage::onPopupClosed(int id, int result)
{
    const int ret = CMainPage::onPopupClosed(id, result);
    if (id == IDD_CLOSE && result == 6)
        closePage(1);
    return ret;
}

int CKestaSignaturePadPage::getTopNavigationText(char* buf, size_t size)
{
    if (!buf)
        return 1;
    std::snprintf(buf, size, ">%s->%s->%s", g_strKestaHome, g_strKestaAdvancedTools, "Signature Pad");
    return 1;
}
