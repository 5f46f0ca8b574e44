// The module's page factory: one table of every module page and box.
#include "base/qolog.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/neighbours/BrennExitPage.h"
#include "module-ui/neighbours/BrennHomePage.h"
#include "module-ui/neighbours/BrennInitPage.h"
#include "module-ui/neighbours/BrennProfileSheet.h"
#include "module-ui/neighbours/BrennResultsStandIn.h"
#include "module-ui/setup/CBrennSetupPage.h"
#include "module-ui/setup/CInjSetup.h"
#include "module-ui/setup/SignalSetupPages.h"
#include "module-ui/shell/BrennEdition.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/shell/BrennPageBlocks.h"
#include "module-ui/shell/BrennPlaceholderPage.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/COverheadBox.h"
#include "module-ui/widgets/COverheadMultiMsgBox.h"

#include <cstring>

namespace {

constexpr int32_t kInf = 2;
constexpr int32_t kDbg1 = 4;

enum EArgs {
    kInit,
    kExit,
    kHome,
    kNamed,
    kNamedLeds,
    kNamedFlagLeds,
    kPort,
    kPortFlag,
    kPortTwoFlags,
    kPortText,
    kProfiles,
    kTribScan,
    kByteBox,
    kOtnBox,
    kResultByte,  // the overhead sheets' byte boxes: their records
    kParamByte
};

struct SPageRow {
    int id;
    const char* className;
    EArgs args;
    const char* text;
    int flag;
    const char* log;
};

const SPageRow kPages[] = {
#define PAGE(Id, Class, Args, Text, Flag, Log) {Id, #Class, Args, Text, Flag, Log},
#include "module-ui/shell/BrennPages.def"
#undef PAGE
};

template <class TParam>
int readValue(TParam* const* array, int port)
{
    TParam* p = array[port];
    return p ? static_cast<int>(p->Read(CGuiObject::getGroup())) : 0;
}

const char* profileFamily(int port)
{
    switch (readValue(ppParamWexaOperatingMode, port)) {
    case 1: return "ostrum-ds1-prof";
    case 2: return "ostrum-ds3-prof";
    case 3: return "ostrum-sonet-prof";
    default: return "ostrum-prof";
    }
}

}  // namespace

CMainPage* CBrennMainFrame::allocMainPage(int pageId, void* params)
{
    return allocMainPage_port(currentPort(), pageId, params);
}

CMainPage* CBrennMainFrame::allocMainPage_port(int port, int pageId, void* params)
{
    quorlog(kDbg1, "start ...");
    port = port == 1 ? 1 : 0;
    const int size = params ? pendingParamSize() : 0;
    const SPageRow* row = nullptr;
    for (const SPageRow& r : kPages)
        if (r.id == pageId) {
            row = &r;
            break;
        }
    const bool needsBlock = row && (row->args == kInit || row->args == kExit || row->args == kByteBox ||
                                    row->args == kOtnBox || row->args == kResultByte || row->args == kParamByte);
    const int want = !row                       ? 0
                     : row->args == kByteBox    ? static_cast<int>(sizeof(SBrennByteBoxParam))
                     : row->args == kOtnBox     ? static_cast<int>(sizeof(SBrennOtnBoxParam))
                     : row->args == kResultByte ? static_cast<int>(sizeof(SOverheadResultByte))
                     : row->args == kParamByte  ? static_cast<int>(sizeof(SOverheadParamByte))
                                                : static_cast<int>(sizeof(SBrennSeqPageParam));
    if (!row || (needsBlock && (params == nullptr || size < want))) {
        CMainPage* page = CKestaMainFrame::allocMainPage(pageId, params);
        quorlog(kDbg1, "done!(ret=%p)", static_cast<void*>(page));
        return page;
    }
    quorlog(kInf, "%s", row->log);
    CMainPage* page = nullptr;
    SBrennPageArgs args;
    args.port = port;
    args.name = row->text;
    bool leds = false;
    const char* className = row->className;
    switch (row->args) {
    case kInit:
    case kExit: {
        SBrennSeqPageParam block{nullptr, 0};
        std::memcpy(&block, params, sizeof block);
        if (row->args == kInit)
            page = new CBrennInitPage(row->text, block.flag);
        else
            page = new CBrennExitPage(row->text, block.flag);
        break;
    }
    case kHome:
        if (BrennIsWexaEdition())
            className = "CBrennWexaHomePage";
        break;
    case kNamedFlagLeds:
        args.flag = row->flag;
        leds = true;
        break;
    case kNamedLeds: leds = true; break;
    case kPort:
    case kNamed: break;
    case kPortFlag: args.flag = row->flag; break;
    case kPortTwoFlags:
        args.flag = (row->flag >> 1) & 1;
        args.flag2 = row->flag & 1;
        break;
    case kPortText:
        args.text = row->text;
        args.name.clear();
        break;
    case kProfiles: args.text = profileFamily(port); break;
    case kTribScan:
        args.flag = readValue(ppParamRxSdhTu12, port);
        args.flag2 = readValue(ppParamRxSdhAu3, port);
        break;
    case kByteBox: {
        SBrennByteBoxParam block;
        std::memcpy(&block, params, sizeof block);
        args.text = block.title ? block.title : "";
        args.flag = block.flag ? 1 : 0;
        break;
    }
    case kOtnBox: {
        SBrennOtnBoxParam block;
        std::memcpy(&block, params, sizeof block);
        args.text = block.title ? block.title : "";
        args.flag = block.flag ? 1 : 0;
        break;
    }
    case kResultByte: {
        SOverheadResultByte r;
        std::memcpy(&r, params, sizeof r);
        page = new COverheadMultiResultMsgBox(r.byteName, r.byteNumber, r.result, r.index);
        break;
    }
    case kParamByte: {
        SOverheadParamByte r;
        std::memcpy(&r, params, sizeof r);
        page = new COverheadMultiParamMsgBox(r.byteName, r.byteNumber, r.parameter, r.first, r.second, r.editable);
        break;
    }
    }
    if (page == nullptr && std::strcmp(className, "CBrennHomePage") == 0)
        page = new CBrennHomePage(row->text, port);
    if (page == nullptr && std::strcmp(className, "CBrennSetupPage") == 0)
        page = new CBrennSetupPage(row->text, port);
    if (page == nullptr && std::strcmp(className, "CBrennResultsPage") == 0)
        page = new CBrennResultsStandIn(row->text, port, getEventStore(port));
    if (page == nullptr && std::strcmp(className, "CInjSetup") == 0)
        page = new CInjSetup(port);
    if (page == nullptr && std::strcmp(className, "CProfileSheet") == 0)
        page = new CBrennProfileSheet(port, args.text);
    if (page == nullptr)
        page = signalsetup::makeSheetPage(className, port, args.flag);
    if (page == nullptr)
        page = new CBrennPlaceholderPage(className, pageId, args);
    if (leds)
        SwitchToLEDs();
    quorlog(kDbg1, "done!(ret=%p)", static_cast<void*>(page));
    return page;
}
