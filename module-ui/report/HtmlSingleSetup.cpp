/*
 * Writes the setup part of the single-measurement reports as HTML to a stream. The shared halves
 * are rxSetup and txSetup; the MTJ, JTF and pulse entry points join them through rxTx, while
 * jitter and wander put a section of their own between the two. The code keeps no state between
 * calls, so the order of the calls is the order of the page. Each entry point answers a constant
 * 0, since nothing here checks what a helper returns.
 */
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/report/HtmlRows.h"
#include "module-ui/report/HtmlSetup.h"
#include "module-ui/report/HtmlSingle.h"
#include "module-ui/report/SingleNames.h"
#include "store/KestaHtml.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// Writes the receive half: its heading at level and the parts one level below, so level 0 gives
// parts at level 1. The trailing true picks the receive side in the dumps shared with txSetup,
// which passes false; the interface has a separate function for each side instead.
void rxSetup(int port, FILE* stream, const char* anchor, unsigned int level)
{
    // Only html_heading is given this buffer; the parts below receive the caller's anchor, not
    // this id.
    char id[KESTAHTML_ANCHOR_SIZE];
    html_heading(stream, id, anchor, "RX", "RX", level);
    html_dumpsetup_hierarchy(port, stream, anchor, level + 1, true);
    html_dumpsetup_interface_rx(port, stream, anchor, level + 1);
    html_dumpsetup_structure(port, stream, anchor, level + 1, true);
    html_dumpsetup_payload(port, stream, anchor, level + 1, true);
    html_dumpsetup_pattern(port, stream, anchor, level + 1, true);
}

// Whatever the transmitter's monitor setting.
void txSetup(int port, FILE* stream, const char* anchor, unsigned int level)
{
    char id[KESTAHTML_ANCHOR_SIZE];
    html_heading(stream, id, anchor, "TX", "TX", level);
    html_dumpsetup_hierarchy(port, stream, anchor, level + 1, false);
    html_dumpsetup_interface_tx(port, stream, anchor, level + 1);
    html_dumpsetup_structure(port, stream, anchor, level + 1, false);
    html_dumpsetup_payload(port, stream, anchor, level + 1, false);
    html_dumpsetup_pattern(port, stream, anchor, level + 1, false);
}

int rxTx(int port, FILE* stream, const char* anchor, unsigned int level)
{
    rxSetup(port, stream, anchor, level);
    txSetup(port, stream, anchor, level);
    return 0;
}

}  // namespace

int html_dumpsetup_brenn_jitter(int port, FILE* stream, const char* anchor, unsigned int level)
{
    rxSetup(port, stream, anchor, level);
    // One level deeper than the RX heading, so the jitter section nests under RX; with level 0, RX
    // and TX stand at 0 and this at 1.
    html_dumpsetup_brenn_jittermeas(port, stream, anchor, level + 1);
    txSetup(port, stream, anchor, level);
    return 0;
}

int html_dumpsetup_brenn_jittermeas(int port, FILE* stream, const char* anchor, unsigned int level)
{
    char id[KESTAHTML_ANCHOR_SIZE];
    // Has to come before the rows: id is uninitialised until this call, and each row is passed it.
    html_open_section(stream, id, anchor, "jitter_setup", "Jitter Setup", level);
    // One filter per line; each row shows while its line is in use.
    for (CEnumParameter* filter :
         {ppParamRx34MJitterMeasFilter[port], ppParamRx2MJitterMeasFilter[port], ppParamRx45MJitterMeasFilter[port],
          ppParamRx1M5JitterMeasFilter[port], ppParamRxSdhJitterMeasFilter[port]})
        html_dump_enum(stream, id, level + 1, filter, "Filter", sJitterFilter_names(), nullptr);
    html_close_section(stream);
    return 0;
}

int html_dumpsetup_brenn_mtj(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return rxTx(port, stream, anchor, level);
}

int html_dumpsetup_brenn_jtf(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return rxTx(port, stream, anchor, level);
}

int html_dumpsetup_brenn_pulse(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return rxTx(port, stream, anchor, level);
}

int html_dumpsetup_brenn_wander(int port, FILE* stream, const char* anchor, unsigned int level)
{
    rxSetup(port, stream, anchor, level);
    char id[KESTAHTML_ANCHOR_SIZE];
    // Opened at level itself, not level + 1, so unlike the jitter section this one stands beside
    // RX and TX.
    html_open_section(stream, id, anchor, "wander_setup", "Wander Setup", level);
    html_dump_enum(stream, id, level + 1, ppParamTxWanderClkExtPort[port], g_pClockExternalPortStr, ExtSrcPort_names(),
                   nullptr);
    html_dump_enum(stream, id, level + 1, ppParamTxWanderClkExt[port], g_pClockExternalStr, ExtSrc_names(), nullptr);
    html_dump_enum(stream, id, level + 1, ppParamTxWanderClkAuxLineCode[port], g_pAuxLineCodeStr, AuxLine_names(),
                   nullptr);
    // Closed before txSetup, so that the TX heading does not land inside the wander section.
    html_close_section(stream);
    txSetup(port, stream, anchor, level);
    return 0;
}
