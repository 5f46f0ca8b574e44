#include "module-ui/report/HtmlLayers.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/report/HtmlResults.h"
#include "module-ui/report/HtmlRows.h"
#include "module-ui/report/HtmlSingle.h"
#include "store/KestaHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstddef>
#include <vector>

namespace {

enum eLayer { kTim, kFreq, kOptical, kOtu, kOdu, kOpu, kSoh, kHp, kLp, kE4, kE3, kE2, kE1, kDs3, kDs1 };
enum eKind { kRowTABLE, kRowTIME, kRowFLOAT, kRowTEXT, kRowWORD, kRowALARM, kRowERRORS };

// One table or row of LayerRows.def; the engine's arrays are read at the
// port when written.
struct SLayerRow {
    eLayer layer;
    eKind kind;
    const char* part;
    const char* sdh;
    const char* sonet;
    CBoolParameter** enable;  // a row's enable or a table's gate
    CUint32Result** count32 = nullptr;
    CUint64Result** count64 = nullptr;
    CUint16Result** word = nullptr;
    CFloatResult** number = nullptr;
    CUint8ArrayResult** text = nullptr;
};

SLayerRow table(eLayer layer, const char* part, const char* sdh, const char* sonet, CBoolParameter** gate)
{
    return {layer, kRowTABLE, part, sdh, sonet, gate};
}
SLayerRow row(eLayer layer, eKind kind, const char* sdh, const char* sonet, CUint32Result** r, std::nullptr_t,
              CBoolParameter** enable)
{
    SLayerRow out{layer, kind, nullptr, sdh, sonet, enable};
    out.count32 = r;
    return out;
}
SLayerRow row(eLayer layer, eKind kind, const char* sdh, const char* sonet, CUint64Result** count, CFloatResult** rate,
              CBoolParameter** enable)
{
    SLayerRow out{layer, kind, nullptr, sdh, sonet, enable};
    out.count64 = count;
    out.number = rate;
    return out;
}
SLayerRow row(eLayer layer, eKind kind, const char* sdh, const char* sonet, CFloatResult** r, std::nullptr_t,
              CBoolParameter** enable)
{
    SLayerRow out{layer, kind, nullptr, sdh, sonet, enable};
    out.number = r;
    return out;
}
SLayerRow row(eLayer layer, eKind kind, const char* sdh, const char* sonet, CUint16Result** r, std::nullptr_t,
              CBoolParameter** enable)
{
    SLayerRow out{layer, kind, nullptr, sdh, sonet, enable};
    out.word = r;
    return out;
}
SLayerRow row(eLayer layer, eKind kind, const char* sdh, const char* sonet, CUint8ArrayResult** r, std::nullptr_t,
              CBoolParameter** enable)
{
    SLayerRow out{layer, kind, nullptr, sdh, sonet, enable};
    out.text = r;
    return out;
}

// Built at the first report: the string table's pointers are set by then.
const std::vector<SLayerRow>& layerRows()
{
    static const std::vector<SLayerRow> rows{
#define TABLE(Layer, Part, Sdh, Sonet, Gate) table(Layer, Part, Sdh, Sonet, Gate),
#define ROW(Layer, Kind, Sdh, Sonet, Result, Rate, Enable) row(Layer, kRow##Kind, Sdh, Sonet, Result, Rate, Enable),
#include "module-ui/report/LayerRows.def"
#undef TABLE
#undef ROW
    };
    return rows;
}

bool reads(CBoolParameter* const* flags, int port)
{
    return flags && flags[port] && flags[port]->Read(0);
}

template <typename T>
T* at(T* const* slots, int port)
{
    return slots ? slots[port] : nullptr;
}

void writeRow(const SLayerRow& r, int port, FILE* s, const char* id, unsigned int level, const char* label)
{
    CBoolParameter* enable = at(r.enable, port);
    if (r.enable && !enable)
        return;
    switch (r.kind) {
    case kRowTIME: html_dump_time_res(s, id, level, enable, label, at(r.count32, port)); break;
    case kRowFLOAT: html_dump_float_res(s, id, level, enable, label, at(r.number, port)); break;
    case kRowTEXT: html_dump_uint8array_str_res(s, id, level, enable, label, at(r.text, port)); break;
    case kRowWORD: html_dump_uint16_res(s, id, level, enable, label, at(r.word, port)); break;
    case kRowALARM: html_dump_uint32_res(s, id, level, enable, label, at(r.count32, port)); break;
    case kRowERRORS:
        html_dump_uint64_float_res(s, id, level, enable, label, at(r.count64, port), at(r.number, port));
        break;
    case kRowTABLE: break;
    }
}

int dumpLayer(eLayer layer, int port, FILE* stream, const char* anchor, unsigned int level)
{
    const bool sonet = reads(ppParamSonetMode, port);
    char id[KESTAHTML_ANCHOR_SIZE];
    bool open = false;
    for (const SLayerRow& r : layerRows()) {
        if (r.layer != layer)
            continue;
        if (r.kind != kRowTABLE) {
            writeRow(r, port, stream, id, level + 1, sonet ? r.sonet : r.sdh);
            continue;
        }
        if (open)
            html_close_section(stream);
        open = false;
        if (r.enable && !reads(r.enable, port))
            return 0;
        html_open_section(stream, id, anchor, r.part, sonet ? r.sonet : r.sdh, level);
        open = true;
    }
    if (open)
        html_close_section(stream);
    return 0;
}

}  // namespace

int html_dumpresult_brenn(int port, FILE* stream, const char* anchor, unsigned int level)
{
    using Writer = int (*)(int, FILE*, const char*, unsigned int);
    struct SSection {
        Writer writer;
        CBoolParameter* const* condition;
    };
    static const SSection sections[] = {
#define SECTION(Writer, Condition) {Writer, Condition},
#include "module-ui/report/ResultSections.def"
#undef SECTION
    };
    char id[KESTAHTML_ANCHOR_SIZE];
    html_heading(stream, id, anchor, "result", "Results", level);
    int answer = 0;
    for (const SSection& section : sections) {
        if (section.condition && !reads(section.condition, port))
            continue;
        const int r = section.writer(port, stream, id, level + 1);
        if (answer == 0)
            answer = r;
    }
    return answer;
}

int html_dumpresult_tim(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kTim, port, stream, anchor, level);
}
int html_dumpresult_freq(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kFreq, port, stream, anchor, level);
}
int html_dumpresult_optical(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kOptical, port, stream, anchor, level);
}
int html_dumpresult_otu(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kOtu, port, stream, anchor, level);
}
int html_dumpresult_odu(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kOdu, port, stream, anchor, level);
}
int html_dumpresult_opu(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kOpu, port, stream, anchor, level);
}
int html_dumpresult_soh(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kSoh, port, stream, anchor, level);
}
int html_dumpresult_hp(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kHp, port, stream, anchor, level);
}
int html_dumpresult_lp(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kLp, port, stream, anchor, level);
}
int html_dumpresult_e4(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kE4, port, stream, anchor, level);
}
int html_dumpresult_e3(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kE3, port, stream, anchor, level);
}
int html_dumpresult_e2(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kE2, port, stream, anchor, level);
}
int html_dumpresult_e1(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kE1, port, stream, anchor, level);
}
int html_dumpresult_ds3(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kDs3, port, stream, anchor, level);
}
int html_dumpresult_ds1(int port, FILE* stream, const char* anchor, unsigned int level)
{
    return dumpLayer(kDs1, port, stream, anchor, level);
}
