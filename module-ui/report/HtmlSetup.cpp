/*
 * Writes the setup of one port into the report as nested headings and tables. SetupRows.def is the
 * single source of the sections and rows: it is included under three sets of macros, for the
 * section numbers, the section openings and the rows, so the rows of a section appear in the order
 * they have there. The public functions all end in dumpSection, which takes a section and a side.
 * There each row becomes a test of the section followed by a writer from HtmlRows, fed from the
 * port's slots. Apart from the names tables nothing is kept between calls.
 */
#include "module-ui/report/HtmlSetup.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/values/ValueNames.h"
#include "module-ui/report/HtmlRows.h"
#include "module-ui/report/SingleNames.h"
#include "module-ui/widgets/ValueLabels.h"
#include "store/KestaHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstddef>

namespace {

// One value per SECTION entry of SetupRows.def, in the order of the entries; ROW and DWORD expand
// to nothing here. dumpSection builds its cases from the same entries, so the two can't drift
// apart. The functions at the end name the sections they write, so those entries have to stay.
enum eSetupSection {
#define SECTION(Section, RxPart, RxHeading, TxPart, TxHeading, Blank) Section,
#define ROW(...)
#define DWORD(...)
#include "module-ui/report/SetupRows.def"
#undef SECTION
#undef ROW
#undef DWORD
};

// The line codes' remote words are their names here.
const char* const kLineCodesHdb3[] = {
#include "engine/values/LineCodesHdb3.def"
};
const char* const kLineCodesB8zs[] = {
#include "engine/values/LineCodesB8zs.def"
};
const char* const kLineCodesB3zs[] = {
#include "engine/values/LineCodesB3zs.def"
};

// The names tables, made on first use from the slots' pointers.
#define NAMES(Table, ...)                                                        \
    const SHtmlNames& Table##_names()                                            \
    {                                                                            \
        static const char* const names[] = {__VA_ARGS__};                        \
        static const SHtmlNames table{names, int(sizeof names / sizeof *names)}; \
        return table;                                                            \
    }
// sizeof counts the entries, so Array has to be a real array; a pointer would compile and give a
// wrong count. Five pointers of 8 bytes give 40 / 8 = 5.
#define ARRAY_NAMES(Table, Array)                                                \
    const SHtmlNames& Table##_names()                                            \
    {                                                                            \
        static const SHtmlNames table{Array, int(sizeof Array / sizeof *Array)}; \
        return table;                                                            \
    }
// The labels are fetched once, on the first call, and have to be ready before the table, which
// takes its pointer and count from them. The texts must therefore stay in place after that call.
#define LABELS(Table, Labels)                                      \
    const SHtmlNames& Table##_names()                              \
    {                                                              \
        static const valuelabels::SLabels labels = Labels;         \
        static const SHtmlNames table{labels.names, labels.count}; \
        return table;                                              \
    }
#include "module-ui/report/SetupNames.def"
#undef NAMES
#undef ARRAY_NAMES
#undef LABELS

// The patterns up to the stored user words, which the report writes as their
// numbers.
const SHtmlNames& PRBSString_names()
{
    // The count cuts the shared list short: a value below PATT_DWORD32_1 gets its text,
    // PATT_DWORD32_1 itself and those above get their number. The list has to hold at least that
    // many entries.
    static const SHtmlNames table{valuelabels::patterns().names, PATT_DWORD32_1};
    return table;
}

// With a count of 0 every value lies outside the table, so the null pointer is not indexed. The
// function has to exist even for kinds that ignore names, because ROW pastes _names() onto
// whatever the names column holds.
const SHtmlNames& NONE_names()
{
    static const SHtmlNames table{nullptr, 0};
    return table;
}

// A row's object of the port; a side without one gives none.
template <class T>
T* at(T* const* slots, int port)
{
    // A null table, such as NONE_ENABLE, means that the row has no such object. The port's entry
    // may be null too and is then passed on to the writer; the port itself is not checked against
    // a range.
    return slots ? slots[port] : nullptr;
}
// Takes a literal nullptr in a row's column, from which the template above can't deduce T. The
// result converts to the other side's pointer type in ROW's conditional.
std::nullptr_t at(std::nullptr_t, int)
{
    return nullptr;
}

// The kinds of rows, each with the arguments of every row.
void ENUM(FILE* s, const char* id, unsigned l, CEnumParameter* p, const char* label, const SHtmlNames& names,
          CBoolParameter* enable)
{
    html_dump_enum(s, id, l, p, label, names, enable);
}
// Gives every writer the parameter list of ENUM, so that ROW can call each kind in the same way.
// The names table is accepted and dropped.
#define SETUP_KIND(Kind, Writer, Param)                                                            \
    void Kind(FILE* s, const char* id, unsigned l, Param* p, const char* label, const SHtmlNames&, \
              CBoolParameter* enable)                                                              \
    {                                                                                              \
        Writer(s, id, l, p, label, enable);                                                        \
    }
SETUP_KIND(BOOL, html_dump_bool, CBoolParameter)
SETUP_KIND(FLOAT, html_dump_float, CFloatParameter)
SETUP_KIND(UINT8, html_dump_uint8, CUint8Parameter)
SETUP_KIND(UINT32, html_dump_uint32, CUint32Parameter)
SETUP_KIND(DATETIME, html_dump_datetime, CUint32Parameter)
SETUP_KIND(TIMESLOT, html_dump_timeslot, CUint32Parameter)
#undef SETUP_KIND

// The enable column's "none".
CBoolParameter* const* const NONE_ENABLE = nullptr;

// A port without the parameter counts as SDH.
bool sonet(int port)
{
    return ppParamSonetMode[port] && ppParamSonetMode[port]->Read(0);
}

// Writes one section for one side of the port. The table is opened before the rows and closed
// after them even if no row is written, so its tags stay paired.
int dumpSection(eSetupSection which, int port, FILE* stream, const char* anchor, unsigned int level, bool rx)
{
    // html_open_section zeroes 64 bytes here, so the buffer may not be smaller.
    char id[KESTAHTML_ANCHOR_SIZE];
    switch (which) {
#define SECTION(Section, RxPart, RxHeading, TxPart, TxHeading, Blank)                                          \
    case Section:                                                                                              \
        html_open_section(stream, id, anchor, rx ? RxPart : TxPart, rx ? RxHeading : TxHeading, level, Blank); \
        break;
#define ROW(...)
#define DWORD(...)
#include "module-ui/report/SetupRows.def"
#undef SECTION
#undef ROW
#undef DWORD
    }
    // Read once, so that all rows of the section use the same set of labels and names even if the
    // mode changes meanwhile.
    const bool onSonet = sonet(port);
// Lets a row say NONE for a missing enable. In the names columns NONE is an operand of ## and is
// not expanded, so there it still gives NONE_names().
#define NONE NONE_ENABLE
#define SECTION(...)
// Becomes one if statement per row. With rx true and the port on SDH, the row calls its Kind with
// Rx[port], SdhLabel, SdhNames_names() and RxEnable[port]; the Tx and SONET columns are not
// evaluated. Kind has to be one of the row functions above, and its parameter type has to fit both
// sides.
#define ROW(Section, Kind, SdhLabel, SonetLabel, Rx, Tx, SdhNames, SonetNames, RxEnable, TxEnable)     \
    if (which == Section)                                                                              \
        Kind(stream, anchor, level, rx ? at(Rx, port) : at(Tx, port), onSonet ? SonetLabel : SdhLabel, \
             onSonet ? SonetNames##_names() : SdhNames##_names(), rx ? at(RxEnable, port) : at(TxEnable, port));
// Needs two parameters, the bits and their length, which the common parameter list of the row
// functions has no place for. The label serves SDH and SONET alike, and there is no enable.
#define DWORD(Section, Label, RxBits, TxBits, RxLength, TxLength)                        \
    if (which == Section)                                                                \
        html_dump_dword(stream, anchor, level, rx ? at(RxBits, port) : at(TxBits, port), \
                        rx ? at(RxLength, port) : at(TxLength, port), Label, nullptr);
#include "module-ui/report/SetupRows.def"
#undef SECTION
#undef ROW
#undef DWORD
#undef NONE
    html_close_section(stream);
    return 0;
}

}  // namespace

// Each step down adds one level, and a heading stands one above the level it is given. Called with
// level 1, "Setup" is a heading of level 2, "RX" and "TX" of level 3 and the sections below them
// of level 4.
int html_dumpsetup_brenn(int port, FILE* stream, const char* anchor, unsigned int level)
{
    char id[KESTAHTML_ANCHOR_SIZE];
    html_heading(stream, id, anchor, "setup", "Setup", level);
    html_dumpsetup_signal(port, stream, id, level + 1);
    html_dumpsetup_measurement(port, stream, id, level + 1);
    return 0;
}

// The sections get the caller's anchor, not the id that the RX or TX heading has just filled; what
// tells the two sides apart is the part that dumpSection picks by rx.
int html_dumpsetup_signal(int port, FILE* stream, const char* anchor, unsigned int level)
{
    char id[KESTAHTML_ANCHOR_SIZE];
    html_heading(stream, id, anchor, "RX", "RX", level);
    html_dumpsetup_hierarchy(port, stream, anchor, level + 1, true);
    html_dumpsetup_interface_rx(port, stream, anchor, level + 1);
    html_dumpsetup_structure(port, stream, anchor, level + 1, true);
    html_dumpsetup_payload(port, stream, anchor, level + 1, true);
    html_dumpsetup_pattern(port, stream, anchor, level + 1, true);
    // A missing flag counts as not monitoring, so the TX half is written. The RX half is already
    // out at this point and does not depend on the flag.
    if (ppParamTxMonitor[port] && ppParamTxMonitor[port]->Read(0))
        return 0;
    html_heading(stream, id, anchor, "TX", "TX", level);
    html_dumpsetup_hierarchy(port, stream, anchor, level + 1, false);
    html_dumpsetup_interface_tx(port, stream, anchor, level + 1);
    html_dumpsetup_structure(port, stream, anchor, level + 1, false);
    html_dumpsetup_payload(port, stream, anchor, level + 1, false);
    html_dumpsetup_pattern(port, stream, anchor, level + 1, false);
    return 0;
}

int html_dumpsetup_hierarchy(int port, FILE* stream, const char* anchor, unsigned int level, bool rx)
{
    return dumpSection(kHierarchy, port, stream, anchor, level, rx);
}

int html_dumpsetup_interface_rx(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpSection(kInterface, port, stream, anchor, level, true);
}

int html_dumpsetup_interface_tx(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpSection(kInterface, port, stream, anchor, level, false);
}

int html_dumpsetup_structure(int port, FILE* stream, const char* anchor, unsigned int level, bool rx)
{
    return dumpSection(kStructure, port, stream, anchor, level, rx);
}

int html_dumpsetup_payload(int port, FILE* stream, const char* anchor, unsigned int level, bool rx)
{
    return dumpSection(kPayload, port, stream, anchor, level, rx);
}

int html_dumpsetup_pattern(int port, FILE* stream, const char* anchor, unsigned int level, bool rx)
{
    return dumpSection(kPattern, port, stream, anchor, level, rx);
}

// The side is fixed to the receiver's, so the Tx columns of the measurement rows are not read.
int html_dumpsetup_measurement(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpSection(kMeasurement, port, stream, anchor, level, true);
}
