/*
 * Adds the expected traces, TIM objects and TCM counts to the objects a COtnObjects has already
 * planted, using the same swap and restore of global slots. It borrows that object's parameter
 * manager and receive line flags, so the COtnObjects must be built first and destroyed last. The
 * static helpers then set or read single objects as text or switches, whichever port or layer they
 * belong to.
 */
#include "module-ui/tools/otn/tests/support/TraceObjects.h"

#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"

#include <cstring>

namespace otntest {

namespace {

// T is deduced from both the slot and the object, so pairing a slot with an object of another type
// does not compile.
template <class T>
void plant(std::vector<std::function<void()>>& restore, T** slot, T* object)
{
    T* saved = *slot;
    *slot = object;
    restore.push_back([slot, saved] { *slot = saved; });
}

}  // namespace

CTraceObjects::CTraceObjects(COtnObjects& lines)
{
    CParamManager* manager = &lines.manager;
    for (int p : {0, 1}) {
        SPort& s = port[p];
        // Handed to the expected traces, the TIM switches and the level enables, which are valid
        // only while this flag is set. A test therefore calls SetLines with rx true before relying
        // on them. The timEnable switches get null here and do not depend on the line.
        CBoolParameter* line = lines.port[p].rxLine.get();
        for (int t = 0; t < LAYERS; ++t) {
            for (auto& e : s.expected[t])
                e = std::make_unique<CUint8ArrayParameter>(manager, nullptr, line, 15);
            s.tim[t] = std::make_unique<CBoolParameter>(manager, nullptr, line, false);
            s.timCur[t] = std::make_unique<CBoolResult>(nullptr, nullptr, false);
        }
        CUint8ArrayParameter** expected[LAYERS][2] = {{&ppParamRxOtuTtiSapi[p], &ppParamRxOtuTtiDapi[p]},
                                                      {&ppParamRxOduTtiSapi[p], &ppParamRxOduTtiDapi[p]}};
        CBoolParameter** tim[LAYERS] = {&ppParamRxOtuTim[p], &ppParamRxOduTim[p]};
        CBoolResult** timCur[LAYERS] = {&ppResultOtuTimCur[p], &ppResultOduTimCur[p]};
        // Level l uses layer 2 + l in the layer tables but plain l in the per-level arrays. For
        // port 1 and l = 3 that is layer 5, s.enable[3] and engine slot kOtnTcmLevels + 3.
        for (int l = 0; l < 6; ++l) {
            const int at = kOtnTcmLevels * p + l;
            expected[2 + l][0] = &ppParamRxOtuTcmTtiSapi[at];
            expected[2 + l][1] = &ppParamRxOtuTcmTtiDapi[at];
            tim[2 + l] = &ppParamRxOtnTcmTim[at];
            timCur[2 + l] = &ppResultTcmOtnTimCur[at];

            s.enable[l] = std::make_unique<CBoolParameter>(manager, nullptr, line, false);
            s.timEnable[l] = std::make_unique<CBoolParameter>(manager, nullptr, nullptr, false);
            plant(m_restore, &ppParamRxTcmOtnEn[at], s.enable[l].get());
            plant(m_restore, &ppParamRxOtuTcmTimEn[at], s.timEnable[l].get());
            // The order fixes the meaning of the second index of SPort::counts, so it must stay in
            // step with the list in the header.
            CUint32Result** counts[8] = {&ppResultTcmOtnLtcCnt[at], &ppResultTcmOtnAisCnt[at],
                                         &ppResultTcmOtnOciCnt[at], &ppResultTcmOtnLckCnt[at],
                                         &ppResultTcmOtnBdiCnt[at], &ppResultTcmOtnBiaeCnt[at],
                                         &ppResultTcmOtnIaeCnt[at], &ppResultTcmOtnTimCnt[at]};
            for (int c = 0; c < 8; ++c) {
                s.counts[l][c] = std::make_unique<CUint32Result>(nullptr, nullptr, false);
                plant(m_restore, counts[c], s.counts[l][c].get());
            }
            // Index 0 is BIP8 and 1 is BEI, in errors and rates alike.
            CUint64Result** errors[2] = {&ppResultTcmOtnBip8Err[at], &ppResultTcmOtnBeiErr[at]};
            CFloatResult** rates[2] = {&ppResultTcmOtnBip8ErrRate[at], &ppResultTcmOtnBeiErrRate[at]};
            for (int e = 0; e < 2; ++e) {
                s.errors[l][e] = std::make_unique<CUint64Result>(nullptr, nullptr, false);
                s.rates[l][e] = std::make_unique<CFloatResult>(nullptr, nullptr, false);
                plant(m_restore, errors[e], s.errors[l][e].get());
                plant(m_restore, rates[e], s.rates[l][e].get());
            }
        }
        // Runs after the level loop because entries 2 to 7 of the tables are null until then.
        for (int t = 0; t < LAYERS; ++t) {
            plant(m_restore, expected[t][0], s.expected[t][0].get());
            plant(m_restore, expected[t][1], s.expected[t][1].get());
            plant(m_restore, tim[t], s.tim[t].get());
            plant(m_restore, timCur[t], s.timCur[t].get());
        }
    }
}

CTraceObjects::~CTraceObjects()
{
    // Undone in reverse while the objects still exist, so no slot is left pointing at a freed one.
    for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
        (*it)();
}

void CTraceObjects::Set(CBoolParameter* p, bool value)
{
    p->Write(value, 0);
    p->Commit(0);
}

// Fills the whole array, so nothing of a longer earlier text remains: "AB" in a 15-byte trace
// gives two letters and 13 zeros. Text beyond the length is cut off, and text must not be null.
// The single commit comes after the last byte, making the change one transaction.
void CTraceObjects::SetText(CUint8ArrayParameter* p, const char* text)
{
    const size_t n = std::strlen(text);
    for (uint32_t i = 0; i < p->getLen(); ++i)
        p->Write(i, i < n ? static_cast<uint8_t>(text[i]) : 0, 0);
    p->Commit(0);
}

// Same padding and cutting as for a parameter, but a result is made current by Validate instead of
// a commit.
void CTraceObjects::SetText(CUint8ArrayResult* r, const char* text)
{
    const size_t n = std::strlen(text);
    for (uint32_t i = 0; i < r->getSize(0); ++i)
        r->Write(i, i < n ? static_cast<uint8_t>(text[i]) : 0, 0);
    r->Validate(0);
}

std::string CTraceObjects::Text(const CUint8ArrayParameter* p)
{
    std::string s;
    // The length is tested before the read, so a trace filled to its last byte, with no zero, ends
    // cleanly.
    for (uint32_t i = 0; i < p->getLen() && p->Read(i, 0) != 0; ++i)
        s.push_back(static_cast<char>(p->Read(i, 0)));
    return s;
}

}  // namespace otntest
