// The module's page factory: one table of every module page and box, each
// row with the maker that builds it (BrennPages.def).
#include "base/qolog.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/aux-pages/BrennExitPage.h"
#include "module-ui/aux-pages/BrennHomePage.h"
#include "module-ui/aux-pages/BrennInitPage.h"
#include "module-ui/aux-pages/CApsSetup.h"
#include "module-ui/aux-pages/CProfileSheet.h"
#include "module-ui/aux-pages/CPulseSheet.h"
#include "module-ui/aux-pages/CRtdPage.h"
#include "module-ui/results/BrennResultsPage.h"
#include "module-ui/setup/CBrennSetupPage.h"
#include "module-ui/setup/CHierarchySetup.h"
#include "module-ui/setup/CInjSetup.h"
#include "module-ui/setup/CInterfaceSetup.h"
#include "module-ui/setup/CPatternSetup.h"
#include "module-ui/setup/CPayloadSetup.h"
#include "module-ui/setup/CStructureBoxSetup.h"
#include "module-ui/setup/CStructureSetup.h"
#include "module-ui/shell/BrennEdition.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/shell/BrennPageBlocks.h"
#include "module-ui/shell/BrennPageRows.h"
#include "module-ui/shell/BrennPlaceholderPage.h"
#include "module-ui/tools/jitter/CJitterMeasSheet.h"
#include "module-ui/tools/jitter/CScanPages.h"
#include "module-ui/tools/jitter/CWanderMeasSheet.h"
#include "module-ui/tools/otn/CBrennOtnTools.h"
#include "module-ui/tools/otn/COtnApsBoxes.h"
#include "module-ui/tools/otn/COtnBeiBoxes.h"
#include "module-ui/tools/otn/COtnFtflBoxes.h"
#include "module-ui/tools/otn/COtnLabelSetup.h"
#include "module-ui/tools/otn/COtnOverheadPages.h"
#include "module-ui/tools/otn/COtnPsiBoxes.h"
#include "module-ui/tools/otn/COtnTcmSetup.h"
#include "module-ui/tools/otn/COtnTraceBoxes.h"
#include "module-ui/tools/otn/COtnTraceSetup.h"
#include "module-ui/tools/overhead/CC2MsgBox.h"
#include "module-ui/tools/overhead/CG1MsgBox.h"
#include "module-ui/tools/overhead/CN1MsgBox.h"
#include "module-ui/tools/overhead/CN2MsgBox.h"
#include "module-ui/tools/overhead/CNormalMsgBox.h"
#include "module-ui/tools/overhead/CS1MsgBox.h"
#include "module-ui/tools/overhead/CTraceMsgBox.h"
#include "module-ui/tools/overhead/CV5MsgBox.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"
#include "module-ui/tools/pdh/BrennToolsMenus.h"
#include "module-ui/tools/pdh/CDs1DataPage.h"
#include "module-ui/tools/pdh/CDs1LoopSetup.h"
#include "module-ui/tools/pdh/CE1DataPage.h"
#include "module-ui/tools/pdh/CE1FramedPage.h"
#include "module-ui/tools/pdh/CE1LoopPage.h"
#include "module-ui/tools/pdh/CFeacSetup.h"
#include "module-ui/tools/pdh/CVfSetup.h"
#include "module-ui/tools/sdh/BrennSdhToolsMenus.h"
#include "module-ui/tools/sdh/CApsByteBoxes.h"
#include "module-ui/tools/sdh/CLabelSetup.h"
#include "module-ui/tools/sdh/CPointerSetup.h"
#include "module-ui/tools/sdh/CSdhApsSetup.h"
#include "module-ui/tools/sdh/CTcmSetup.h"
#include "module-ui/tools/sdh/CTraceSetup.h"
#include "module-ui/tools/sdh/CTribScanPage.h"
#include "module-ui/wexa/CBrennWexaResultsPage.h"
#include "module-ui/wexa/CBrennWexaSetupPage.h"
#include "module-ui/wexa/CDs1MultiBertResults.h"
#include "module-ui/wexa/CDs1MultiBertSetup.h"
#include "module-ui/wexa/CWexaDs1Emulation.h"
#include "module-ui/wexa/CWexaDs1Loop.h"
#include "module-ui/wexa/CWexaDs3Loop.h"
#include "module-ui/wexa/WexaMenuPages.h"
#include "module-ui/wexa/WexaToolsPages.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/COverheadBox.h"
#include "module-ui/widgets/COverheadMultiMsgBox.h"

#include <cstddef>
#include <cstring>

namespace brennpages {

// Hands over the row's class name as text, with its id and arguments; no class of that name is
// built.
CMainPage* placeholder(const SCall& c)
{
    return new CBrennPlaceholderPage(c.row.className, c.row.id, c.args);
}

namespace {

// ---- the makers of the rows: each a template of the row's class ----

template <class TPage>
CMainPage* named(const SCall& c)
{
    // The name points into arguments that end with allocMainPage_port(), so a page that needs it
    // later must copy it. The same holds for the other makers that pass c_str().
    return new TPage(c.args.name.c_str(), c.args.port);
}

// The row's flag is narrowed to a bool here, while withFlag() passes the number itself.
template <class TPage>
CMainPage* namedFlag(const SCall& c)
{
    return new TPage(c.args.name.c_str(), c.args.port, c.args.flag != 0);
}

// The row's flag is the SONET results page's mode.
template <class TPage>
CMainPage* namedMode(const SCall& c)
{
    // The cast checks nothing: the flag in the row must be a value of the enumeration, and the
    // row's kind must be one for which argsOf() copies that flag.
    return new TPage(c.args.name.c_str(), c.args.port, static_cast<eBrennWexaSonetMode>(c.args.flag));
}

template <class TPage>
CMainPage* onPort(const SCall& c)
{
    return new TPage(c.args.port);
}

template <class TPage>
CMainPage* withFlag(const SCall& c)
{
    return new TPage(c.args.port, c.args.flag);
}

// The text is the row's own for kPortText and the profile family for kProfiles.
template <class TPage>
CMainPage* withText(const SCall& c)
{
    return new TPage(c.args.port, c.args.text.c_str());
}

// The two flags come from the row's bits for kPortTwoFlags, or from two receiver parameters for
// kTribScan.
template <class TPage>
CMainPage* twoFlags(const SCall& c)
{
    return new TPage(c.args.port, c.args.flag != 0, c.args.flag2 != 0);
}

// The overhead page hands its box record to the frame as the byte box block.
static_assert(sizeof(ohByteBoxArgs) == sizeof(SBrennByteBoxParam), "byte box record");
// The member names differ between the two records, but the bytes are copied as they lie. Moving
// one of these members in one record alone has to stop the build here.
static_assert(offsetof(ohByteBoxArgs, access) == offsetof(SBrennByteBoxParam, access), "byte box record");
static_assert(offsetof(ohByteBoxArgs, row) == offsetof(SBrennByteBoxParam, first), "byte box record");
static_assert(offsetof(ohByteBoxArgs, channel) == offsetof(SBrennByteBoxParam, third), "byte box record");
static_assert(offsetof(ohByteBoxArgs, editable) == offsetof(SBrennByteBoxParam, flag), "byte box record");

// {title, byte name, accessor, row, column, channel, editable}.
template <class TBox>
CMainPage* byteBox(const SCall& c)
{
    // The block arrives untyped, and copying it makes no demand on its alignment. Its size was
    // checked by the row's kind, so this maker belongs with kByteBox rows; with a kind that has no
    // block, c.block would be null.
    SBrennByteBoxParam b;
    std::memcpy(&b, c.block, sizeof b);
    return new TBox(c.args.port, b.title, b.text, b.access, b.first, b.second, b.third, b.flag);
}

// The init and exit pages: the row's text and the flag block.
template <class TPage>
CMainPage* seqPage(const SCall& c)
{
    SBrennSeqPageParam block{nullptr, 0};
    std::memcpy(&block, c.block, sizeof block);
    // Only the flag's address goes on to the page; the record's second member is not used.
    return new TPage(c.row.text, block.flag);
}

// The edition's home page, or the row's.
template <class TPage>
CMainPage* homePage(const SCall& c)
{
    // Asked each time a home page is built, so a changed edition shows at the next one and leaves
    // an open page alone.
    if (BrennIsWexaEdition())
        return new CBrennWexaHomePage(c.args.name.c_str(), c.args.port);
    return new TPage(c.args.name.c_str(), c.args.port);
}

// The flag is the page's place in the menus.
template <class TPage>
CMainPage* withPosition(const SCall& c)
{
    // As with namedMode(), the number in the row must be a valid enumeration value, because
    // nothing checks it.
    return new TPage(c.args.port, static_cast<eRtdPagePosition>(c.args.flag));
}

// Goes with kResultByte rows, whose block size is that of SOverheadResultByte.
template <class TBox>
CMainPage* resultByteBox(const SCall& c)
{
    SOverheadResultByte r;
    std::memcpy(&r, c.block, sizeof r);
    return new TBox(r.byteName, r.byteNumber, r.result, r.index);
}

// Goes with kParamByte rows. Its record carries two positions and the editable flag, where the
// result record has one index.
template <class TBox>
CMainPage* paramByteBox(const SCall& c)
{
    SOverheadParamByte r;
    std::memcpy(&r, c.block, sizeof r);
    return new TBox(r.byteName, r.byteNumber, r.parameter, r.first, r.second, r.editable);
}

// The OTN boxes read the engine objects their cell put into the record.
SBrennOtnBoxParam otnRecord(const SCall& c)
{
    // A copy is returned, so the makers below can read its words without touching the block again.
    SBrennOtnBoxParam r;
    std::memcpy(&r, c.block, sizeof r);
    return r;
}

// The word carries no type, so T must be the type whose pointer the opener stored. A mismatch
// compiles and is not noticed at run time; a zero word becomes a null pointer.
template <class T>
T* otnObject(intptr_t word)
{
    return reinterpret_cast<T*>(word);
}

// {byte name or title, {byte number, received overhead, index}}: the
// APS/PCC, status and PSI analyser boxes; an index outside 32 bits reads as
// none.
template <class TBox>
CMainPage* otnResultBox(const SCall& c)
{
    const SBrennOtnBoxParam r = otnRecord(c);
    // Index 5 stays 5, while -1 becomes UINT32_MAX, the mark for none. The upper limit is
    // INT32_MAX, so 2147483648 in a 64-bit word also reads as none.
    const uint32_t index = r.word[2] >= 0 && r.word[2] <= INT32_MAX ? static_cast<uint32_t>(r.word[2]) : UINT32_MAX;
    return new TBox(r.title, otnObject<CUint8ArrayResult>(r.word[1]), index);
}

// {byte name, {byte number, transmitted overhead, row, column}, editable}; a
// row or column outside 32 bits reads as none.
template <class TBox>
CMainPage* apsParamBox(const SCall& c)
{
    const SBrennOtnBoxParam r = otnRecord(c);
    // Row and column are judged separately: the words 3 and -1 give row 3 and no column.
    auto place = [](intptr_t w) { return w >= 0 && w <= INT32_MAX ? static_cast<uint32_t>(w) : UINT32_MAX; };
    return new TBox(r.title, otnObject<CUint8MultiArrayParameter>(r.word[1]), place(r.word[2]), place(r.word[3]));
}

// {byte name, {SAPI, DAPI, User}}.
template <class TBox>
CMainPage* traceResultBox(const SCall& c)
{
    // The three words are taken in the fixed order SAPI, DAPI, User; an opener that swaps two of
    // them swaps the fields in the box.
    const SBrennOtnBoxParam r = otnRecord(c);
    return new TBox(r.title, otnObject<CUint8ArrayResult>(r.word[0]), otnObject<CUint8ArrayResult>(r.word[1]),
                    otnObject<CUint8ArrayResult>(r.word[2]));
}

// Uses the same words as traceResultBox() but reads them as parameters, so the row's maker must
// match the kind of object the opener stored.
template <class TBox>
CMainPage* traceParamBox(const SCall& c)
{
    const SBrennOtnBoxParam r = otnRecord(c);
    return new TBox(r.title, otnObject<CUint8ArrayParameter>(r.word[0]), otnObject<CUint8ArrayParameter>(r.word[1]),
                    otnObject<CUint8ArrayParameter>(r.word[2]));
}

// One object, in the first word; the other words are not looked at.
template <class TBox>
CMainPage* psiParamBox(const SCall& c)
{
    const SBrennOtnBoxParam r = otnRecord(c);
    return new TBox(r.title, otnObject<CUint8Parameter>(r.word[0]));
}

template <class TBox>
CMainPage* ftflResultBox(const SCall& c)
{
    const SBrennOtnBoxParam r = otnRecord(c);
    return new TBox(r.title, otnObject<CUint8Result>(r.word[0]), otnObject<CUint8Result>(r.word[1]));
}

// Takes its two words from the same places as ftflResultBox(), but as parameters instead of
// results.
template <class TBox>
CMainPage* ftflParamBox(const SCall& c)
{
    const SBrennOtnBoxParam r = otnRecord(c);
    return new TBox(r.title, otnObject<CUint8Parameter>(r.word[0]), otnObject<CUint8Parameter>(r.word[1]));
}

// Each PAGE line becomes one row: Class is used both as text and as the template argument of
// Maker. A class named there therefore needs its header above and a constructor that fits its
// maker, or the build fails.
const SRow kRows[] = {
#define PAGE(Id, Class, Maker, Args, Text, Flag, Log) {Id, #Class, Maker<Class>, Args, Text, Flag, Log},
#include "module-ui/shell/BrennPages.def"
#undef PAGE
};

}  // namespace

// The count is optional. The table is static, so pointers to its rows stay valid after the call.
const SRow* rows(size_t* count)
{
    if (count)
        *count = sizeof kRows / sizeof kRows[0];
    return kRows;
}

}  // namespace brennpages

namespace {

using namespace brennpages;

constexpr int32_t kInf = 2;
constexpr int32_t kDbg1 = 4;

// A parameter that does not exist reads as 0. The port is used as an index unchecked, so callers
// pass 0 or 1.
template <class TParam>
int readValue(TParam* const* array, int port)
{
    TParam* p = array[port];
    return p ? static_cast<int>(p->Read(CGuiObject::getGroup())) : 0;
}

// Modes 1 to 3 have a family of their own; mode 0, which a missing parameter also gives, and other
// values fall back to the plain one.
const char* profileFamily(int port)
{
    switch (readValue(ppParamWexaOperatingMode, port)) {
    case 1: return "ostrum-ds1-prof";
    case 2: return "ostrum-ds3-prof";
    case 3: return "ostrum-sonet-prof";
    default: return "ostrum-prof";
    }
}

// The first row with the id wins, so a second row with the same id would never be reached. Null
// means the module does not know the page.
const SRow* rowOf(int pageId)
{
    size_t count = 0;
    const SRow* all = rows(&count);
    for (size_t i = 0; i < count; ++i)
        if (all[i].id == pageId)
            return &all[i];
    return nullptr;
}

// The bytes a row's argument block must hold; 0 for a kind without one.
int blockSize(EArgs args)
{
    // A new kind that brings a block needs its size here. With the default of 0,
    // allocMainPage_port() would check nothing and hand the maker a null block.
    switch (args) {
    case kInit:
    case kExit: return static_cast<int>(sizeof(SBrennSeqPageParam));
    case kByteBox: return static_cast<int>(sizeof(SBrennByteBoxParam));
    case kOtnBox: return static_cast<int>(sizeof(SBrennOtnBoxParam));
    case kResultByte: return static_cast<int>(sizeof(SOverheadResultByte));
    case kParamByte: return static_cast<int>(sizeof(SOverheadParamByte));
    default: return 0;
    }
}

// The constructor arguments of a row for the port.
SBrennPageArgs argsOf(const SRow& row, int port, const void* block)
{
    // The row's text goes into the name first, whatever the kind; the cases below add to that or,
    // for kPortText, move it to the text.
    SBrennPageArgs args;
    args.port = port;
    args.name = row.text;
    switch (row.args) {
    case kNamedFlagLeds:
    case kPortFlag: args.flag = row.flag; break;
    case kPortTwoFlags:
        // Bit 1 is the first flag and bit 0 the second: a row flag of 2 gives 1 and 0, a row flag
        // of 1 gives 0 and 1, and 3 sets both.
        args.flag = (row.flag >> 1) & 1;
        args.flag2 = row.flag & 1;
        break;
    case kPortText:
        args.text = row.text;
        args.name.clear();
        break;
    case kProfiles: args.text = profileFamily(port); break;
    case kTribScan:
        // Read when the page is built; a later change of these parameters does not alter the
        // arguments.
        args.flag = readValue(ppParamRxSdhTu12, port);
        args.flag2 = readValue(ppParamRxSdhAu3, port);
        break;
    case kByteBox: {
        // The block is not null here, because allocMainPage_port() lets a kind with a block size
        // through only with one.
        SBrennByteBoxParam b;
        std::memcpy(&b, block, sizeof b);
        // A null title becomes an empty text. byteBox() takes its title from the block itself;
        // this copy is for a maker that reads only the arguments, as placeholder() does.
        args.text = b.title ? b.title : "";
        args.flag = b.flag ? 1 : 0;
        break;
    }
    case kOtnBox: {
        SBrennOtnBoxParam b;
        std::memcpy(&b, block, sizeof b);
        args.text = b.title ? b.title : "";
        args.flag = b.flag ? 1 : 0;
        break;
    }
    default: break;
    }
    return args;
}

}  // namespace

CMainPage* CBrennMainFrame::allocMainPage(int pageId, void* params)
{
    // The page is built for the port that is current at this moment.
    return allocMainPage_port(currentPort(), pageId, params);
}

// Finds the row, checks its argument block, works out the arguments and calls the row's maker. The
// check comes before argsOf(), since both that and the maker copy from the block without testing
// it again.
CMainPage* CBrennMainFrame::allocMainPage_port(int port, int pageId, void* params)
{
    quorlog(kDbg1, "start ...");
    // A port other than 1 counts as 0, which keeps the parameter lookups in argsOf() within the
    // two ports.
    port = port == 1 ? 1 : 0;
    const SRow* row = rowOf(pageId);
    // A lower limit, not an exact size: a longer block passes, and its leading bytes are used.
    const int want = row ? blockSize(row->args) : 0;
    // A row whose block is missing or cut is the platform's to answer.
    if (!row || (want > 0 && (params == nullptr || pendingParamSize() < want))) {
        CMainPage* page = CKestaMainFrame::allocMainPage(pageId, params);
        quorlog(kDbg1, "done!(ret=%p)", static_cast<void*>(page));
        return page;
    }
    quorlog(kInf, "%s", row->log);
    // A row without a block gets null here, even if the caller passed parameters.
    const void* block = want > 0 ? params : nullptr;
    // Must live until the maker has returned, as the makers pass pointers into its strings.
    const SBrennPageArgs args = argsOf(*row, port, block);
    CMainPage* page = row->make(SCall{*this, *row, args, block});
    // These two kinds bring the LED panel back once their page is built; SwitchToLEDs() does
    // nothing without a menu.
    if (row->args == kNamedLeds || row->args == kNamedFlagLeds)
        SwitchToLEDs();
    quorlog(kDbg1, "done!(ret=%p)", static_cast<void*>(page));
    return page;
}
