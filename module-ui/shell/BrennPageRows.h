// The module's page rows (BrennPages.def) as the factory reads them: each
// page and box id with its class, the maker that builds it and what the
// factory hands the maker.
#pragma once

#include "module-ui/shell/BrennPlaceholderPage.h"

#include <cstddef>

class CBrennMainFrame;
class CMainPage;

namespace brennpages {

// What the factory reads for a row before its maker runs (BrennPages.def).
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

struct SRow;

// What a maker gets: the frame, its row, the arguments for the port and the
// request's argument block, whole (null for a kind that takes none).
struct SCall {
    CBrennMainFrame& frame;
    const SRow& row;
    const SBrennPageArgs& args;
    const void* block;
};

using Maker = CMainPage* (*)(const SCall& call);

struct SRow {
    int id;
    const char* className;
    Maker make;
    EArgs args;
    const char* text;
    int flag;
    const char* log;
};

// The rows in the order they are matched; `count` gets their number.
const SRow* rows(size_t* count);

// The maker of a class not built yet: a CBrennPlaceholderPage.
CMainPage* placeholder(const SCall& call);

}  // namespace brennpages
