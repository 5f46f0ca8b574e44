/*
 * Turns the daemon's result units into the states, events and text records that the tab shows.
 * AddOneResultDataUnit is the way in: a phone unit updates the register and call states or the
 * phone record, a test unit is stored, logged as an event, merged into m_testResult and formatted
 * by saveResult. createMeasureResult must come first, since test units are dropped while the unit
 * array is empty; startVoipTest then blanks the records, and stopVoipTest or completeVoipTest adds
 * a closing status. m_lock guards this state, and the private helpers expect their caller to hold
 * it.
 */
#include "platform-ui/voip/VoipResultManager.h"

#include "base/qolog.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipRings.h"
#include "platform-ui/voip/VoipStores.h"
#include "store/features/KestaVoipXml.h"
#include "store/strtable/QuorStrTable.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// One status code with its wordings. getStatusMeans picks a text by its index, so the order of the
// columns is fixed.
struct SStatusRow {
    int code;
    const char* texts[6];  // status, partner status, check status, event, partner event, check event
};
// Each line of the .def file becomes a row, so a new code needs only a line there.
constexpr SStatusRow kStatusRows[] = {
#define VOIP_STATUS(code, s, ps, cs, e, pe, ce) {code, {s, ps, cs, e, pe, ce}},
#include "platform-ui/voip/VoipStatusTexts.def"
#undef VOIP_STATUS
};

struct SStateRow {
    int code;
    const char* text;
};
// The .def file mixes both kinds of state and is read twice: here the call lines expand to
// nothing, in the next table the register lines do. The #undef lines let the second pass define
// the macros anew.
constexpr SStateRow kRegisterStates[] = {
#define VOIP_REGISTER_STATE(code, text) {code, text},
#define VOIP_CALL_STATE(code, text)
#include "platform-ui/voip/VoipStates.def"
#undef VOIP_REGISTER_STATE
#undef VOIP_CALL_STATE
};
constexpr SStateRow kCallStates[] = {
#define VOIP_REGISTER_STATE(code, text)
#define VOIP_CALL_STATE(code, text) {code, text},
#include "platform-ui/voip/VoipStates.def"
#undef VOIP_REGISTER_STATE
#undef VOIP_CALL_STATE
};

// The rate is in kbit/s, the unit in which saveResult prints the throughput.
struct SCodecRow {
    int code;
    const char* name;
    float rate;
};
constexpr SCodecRow kCodecs[] = {
#define VOIP_CODEC(code, name, rate) {code, name, rate},
#include "platform-ui/voip/VoipCodecs.def"
#undef VOIP_CODEC
};

// An unknown code gives an empty text, so the caller's line then holds only its prefix.
const char* stateText(const SStateRow* rows, size_t count, int code)
{
    for (size_t i = 0; i < count; ++i)
        if (rows[i].code == code)
            return rows[i].text;
    return "";
}

// An unknown codec counts as 64 kbit/s, the rate of G.711.
float codecRate(int codec)
{
    for (const SCodecRow& c : kCodecs)
        if (c.code == codec)
            return c.rate;
    return 64.0f;
}

// Without an engine the phone mode applies, the same mode a new engine starts in.
int currentMode()
{
    return g_pVoipEngine ? g_pVoipEngine->getCurrentMode() : eVoipIpPhone;
}

// A 16-byte text field of a result record.
void putText(stIPC_VOIP_Result* r, uint32_t offset, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The separate declaration carries the format attribute, with which the compiler checks the
// arguments against the format. A text over 63 characters is cut here, and record_put_text gets
// the field's 16 bytes as its limit.
void putText(stIPC_VOIP_Result* r, uint32_t offset, const char* format, ...)
{
    char text[64];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    record_put_text(r->wire + offset, 16, text);
}

// The packet values: the check field, the upstream and the downstream one.
struct SPacketField {
    uint32_t check, up, dn;
};
// Pastes the three field names together: pck_los gives the offsets of pck_los, pck_los_up and
// pck_los_dn.
#define VOIP_PACKET(name)                                                                                          \
    {                                                                                                              \
        stIPC_VOIP_Result::name##_offset, stIPC_VOIP_Result::name##_up_offset, stIPC_VOIP_Result::name##_dn_offset \
    }
// Indexes into kPacketOffsets, so both must keep the same order. An entry missing at the table's
// end would still compile and yield offset 0, the start of the record.
enum {
    kDataThr,
    kPckLos,
    kPckDis,
    kBurstLos,
    kBurstLen,
    kGapLos,
    kGapLen,
    kOosPck,
    kDupPck,
    kPpdcJit,
    kMadvJit,
    kAvgPdv,
    kMaxPdv,
    kPckRec,
    kPckLosCount,
    kPckDisCount,
    kPacketFields
};
constexpr SPacketField kPacketOffsets[kPacketFields] = {
    VOIP_PACKET(data_thr),  VOIP_PACKET(pck_los),  VOIP_PACKET(pck_dis),      VOIP_PACKET(burst_los),
    VOIP_PACKET(burst_len), VOIP_PACKET(gap_los),  VOIP_PACKET(gap_len),      VOIP_PACKET(oos_pck),
    VOIP_PACKET(dup_pck),   VOIP_PACKET(ppdc_jit), VOIP_PACKET(madv_jit),     VOIP_PACKET(avg_pdv),
    VOIP_PACKET(max_pdv),   VOIP_PACKET(pck_rec),  VOIP_PACKET(pck_loscount), VOIP_PACKET(pck_discount),
};
#undef VOIP_PACKET

// A rate per second; "N/A" without a positive duration.
void putRate(stIPC_VOIP_Result* r, uint32_t offset, int32_t count, int duration)
{
    // The count is made a double before the division: 30 packets in 60 seconds give "0.50 pk/s",
    // where whole numbers would give 0.
    if (duration <= 0)
        record_put_text(r->wire + offset, 16, g_strNotAvailable);
    else
        putText(r, offset, "%.2f pk/s", static_cast<double>(count) / duration);
}

// The daemon's message as the 50-byte status text keeps it.
std::string message(const stVoipRetUnit& unit)
{
    std::string m = unit.szMsg();
    m.resize(record_text_cut(m.c_str(), 50));
    return m;
}

}  // namespace

namespace {
// Null means the system clock. Atomic because the clock may be replaced while another thread asks
// for the time.
std::atomic<VoipClock> g_voipClock{nullptr};
}

void setVoipClock(VoipClock clock)
{
    g_voipClock = clock;
}

time_t voipNow()
{
    // Copied once, so the pointer tested is the one called even if setVoipClock comes in between.
    const VoipClock clock = g_voipClock;
    return clock ? clock() : std::time(nullptr);
}

// The parts are in UTC: a time of 3661 gives 1, 1 and 1. gmtime_r fills the local struct, whereas
// gmtime would use one shared between threads.
void getcurrentTime(sVOIPTestTime* out)
{
    if (!out)
        return;
    const time_t now = voipNow();
    tm parts{};
    gmtime_r(&now, &parts);
    out->time = static_cast<int32_t>(now);
    out->hour = parts.tm_hour;
    out->minute = parts.tm_min;
    out->second = parts.tm_sec;
}

// Keeps plain pointers to the records of the client's stores. The manager does not own them and
// deletes none; each may be null and is tested before use.
CVoipResultManager::CVoipResultManager(int, CKestaNetTestClient_voip* voipClient)
{
    const SVoipStores s = voipStoresOf(voipClient);
    m_ipphoneSetup = s.ipphoneSetup;
    m_checkResult = s.checkResult;
    m_clientResult = s.clientResult;
    m_hadrelResult = s.hadrelResult;
    m_serverResult = s.serverResult;
    m_ipphoneResult = s.ipphoneResult;
}

CVoipResultManager::~CVoipResultManager() = default;

// The phone mode has no entry because its record is of another type; event methods therefore find
// nothing to work on in that mode.
stIPC_VOIP_Result* CVoipResultManager::modeRecord(int mode)
{
    switch (mode) {
    case eVoipClient: return m_clientResult;
    case eVoipServer: return m_serverResult;
    case eVoipCheck: return m_checkResult;
    case eVoipHadrel: return m_hadrelResult;
    default: return nullptr;
    }
}

// Prepares the unit list before the engine sends its command. Of the records only the event count
// is reset here; the texts stay until startVoipTest. Register status 1 likewise lasts until then.
void CVoipResultManager::createMeasureResult()
{
    quorlog(2, "start ...");
    std::lock_guard<std::mutex> hold(m_lock);
    // Sized in full at once: units are then stored by index, and a non-empty array is the sign
    // that a measurement has been set up.
    m_units.assign(kMaxUnits, stVoipRet());
    m_unitCount = 0;
    m_startTime = m_stopTime = sVOIPTestTime();
    m_testResult = stVoipRet();
    m_statusMessage.clear();
    m_ipPhoneRegisterStatus = 1;
    m_ipPhoneCallStatus = 0;
    for (stIPC_VOIP_Result* r : {m_checkResult, m_clientResult, m_hadrelResult, m_serverResult})
        if (r)
            r->set_event_num(0);
}

// Called once the command is in the ring. It replaces the records and sets the start time but
// leaves the unit list alone.
void CVoipResultManager::startVoipTest()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_ipphoneResult)
        *m_ipphoneResult = stIPC_VOIP_PhoneResult();
    for (stIPC_VOIP_Result* r : {m_checkResult, m_clientResult, m_hadrelResult, m_serverResult})
        if (r)
            *r = stIPC_VOIP_Result();
    m_statusMessage.clear();
    m_ipPhoneRegisterStatus = m_ipPhoneCallStatus = 0;
    getcurrentTime(&m_startTime);
}

// Ends a measurement with a unit that holds only a status. The caller holds m_lock. The stop time
// and the phone states are set even when no array exists yet.
void CVoipResultManager::closeTest(int status)
{
    getcurrentTime(&m_stopTime);
    m_statusMessage.clear();
    m_ipPhoneRegisterStatus = m_ipPhoneCallStatus = 0;
    if (m_units.empty())
        return;
    stVoipRet closing;
    closing.set_status(status);
    // A full array keeps its last place for the newest status.
    const int at = m_unitCount < kMaxUnits ? m_unitCount++ : kMaxUnits - 1;
    m_units[static_cast<size_t>(at)] = closing;
}

// The status added here makes addTestUnit refuse what the daemon still sends for this measurement.
void CVoipResultManager::stopVoipTest()
{
    std::lock_guard<std::mutex> hold(m_lock);
    closeTest(eVoipAbortedByUser);
}

// For an end with another cause. Unless the status is eVoipAbortedByUser, units that follow are
// still stored.
void CVoipResultManager::completeVoipTest(int status)
{
    std::lock_guard<std::mutex> hold(m_lock);
    closeTest(status);
}

// Clears only the phone record; the register and call states and the message stay, as the
// registration goes on during a new call.
void CVoipResultManager::ClearIPPhoneMosResult()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_ipphoneResult)
        *m_ipphoneResult = stIPC_VOIP_PhoneResult();
}

void CVoipResultManager::addEvent(int mode, int status)
{
    stIPC_VOIP_Result* r = modeRecord(mode);
    if (!r)
        return;
    // A status equal to the last one adds no event: 5, 5, 7 leaves two entries, and the first 5
    // keeps its time.
    int n = kesta_voip_event_count(*r);
    if (n > 0 && r->events(n - 1)->status() == status)
        return;
    // memmove is needed because source and target overlap. After the shift the last place is free,
    // and the count stays at the maximum.
    if (n == KESTA_VOIP_MAX_EVENTS) {
        // Full: the oldest goes, as the server's list does.
        std::memmove(r->events(0), r->events(1), (KESTA_VOIP_MAX_EVENTS - 1) * stIPC_VOIP_Event::kSize);
        n = KESTA_VOIP_MAX_EVENTS - 1;
    }
    stIPC_VOIP_Event* e = r->events(n);
    e->set_time(static_cast<int32_t>(voipNow()));
    e->set_status(status);
    r->set_event_num(n + 1);
}

// Records the status as an event only; the unit is neither stored nor merged.
void CVoipResultManager::AddOneEventDataUnit(const stVoipRet& unit)
{
    std::lock_guard<std::mutex> hold(m_lock);
    addEvent(currentMode(), unit.status());
}

// Takes one unit from the parser; null or fewer bytes than a whole unit is ignored, and bytes
// beyond the first unit are not read. Test units go to addTestUnit, phone units are handled here.
void CVoipResultManager::AddOneResultDataUnit(const uint8_t* data, int length)
{
    if (!data || length < static_cast<int>(stVoipRetUnit::kSize))
        return;
    stVoipRetUnit unit;
    std::memcpy(unit.wire, data, sizeof unit.wire);
    const stVoipRet& body = *unit.body(0);
    // Read once, so the whole unit is treated under one mode even if the user changes it
    // meanwhile.
    const int mode = currentMode();
    // Remembers the call until m_lock is free. onInComingCall posts to the tab, and a receiver
    // that then asked this manager for a state would block on a lock held here.
    bool incoming = false;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (mode == eVoipIpPhone) {
            const int type = unit.type();
            static const char* const kHeadings[] = {"eRetRegStatus", "eRetCallStatus", "eRetInComingCall",
                                                    "eRetUnregFinished", "eCall_Inprogress"};
            // The headings cover types 2 to 6 and are indexed from 0, so type 2 takes the first.
            // Type 7 has none, which is why the range ends before it.
            if (type >= eRetRegStatus && type <= eRetHeadPhoneOK) {
                std::printf("%s ------------------------------\n", kHeadings[type - eRetRegStatus]);
                std::printf("     RETregisterStatus=%d    RETcallStatus=%d\n", unit.registerStatus(),
                            unit.callStatus());
                // Printed before the switch below, so these are the states from before this unit.
                std::printf("     RegisterStatus=%d       CallStatus=%d\n", m_ipPhoneRegisterStatus,
                            m_ipPhoneCallStatus);
                if (type == eRetRegStatus || type == eRetCallStatus)
                    std::printf("     pRet->RET.GlbStatus.szMsg = %s\n", unit.szMsg().c_str());
                std::printf("------------------------------\n");
            }
            switch (type) {
            case eRetVoip:
                // A phone result replaces the last one whole, without merging. Flag 0 then puts
                // its packet values into the fields without a direction.
                m_testResult = body;
                if (m_ipphoneResult) {
                    const sVOIPReport& report = *m_testResult.report(0);
                    stIPC_VOIP_Result* r = m_ipphoneResult->result(0);
                    saveResult(r, report, report.codec(), report.duration(), 0, mode);
                    std::printf("eRetVoip ------------------------------\n"
                                "MOS_LQ_DN:%s\t\tMOS_LQ_UP:%s\nMOS_CQ_DN:%s\t\tMOS_CQ_UP:%s\n",
                                r->moslq_dn().c_str(), r->moslq_up().c_str(), r->moscq_dn().c_str(),
                                r->moscq_up().c_str());
                }
                break;
            case eRetRegStatus:
            case eRetUnregFinished:
                m_ipPhoneRegisterStatus = unit.registerStatus();
                // The message is kept for registration too, but only getIpPhoneCallStatusStr shows
                // it.
                m_statusMessage = message(unit);
                break;
            case eRetCallStatus:
                m_ipPhoneCallStatus = unit.callStatus();
                m_statusMessage = message(unit);
                break;
            case eRetInComingCall:
                // With auto-answer on the daemon answers by itself.
                if (m_ipphoneSetup && m_ipphoneSetup->autoanswer() != 0) {
                    // A non-zero autoanswer means off, as the command package also reads it. The
                    // state is set here directly and not taken from the unit.
                    m_ipPhoneCallStatus = 5;
                    incoming = true;
                }
                break;
            default: break;
            }
        } else if (!m_units.empty()) {
            addTestUnit(mode, body);
        }
    }
    if (incoming && g_pVoipEngine)
        g_pVoipEngine->onInComingCall(unit.incoming_call().c_str());
}

// Stores a unit, logs its status and, for statuses 5 and 7, updates the merged report and the
// mode's record. The caller holds m_lock and has checked that the array is not empty.
void CVoipResultManager::addTestUnit(int mode, const stVoipRet& unit)
{
    // After a user stop nothing more of this measurement is kept; the server
    // goes back to waiting for a client instead.
    if (m_unitCount > 0 && m_units[static_cast<size_t>(m_unitCount - 1)].status() == eVoipAbortedByUser) {
        // The unit that brings this change is itself dropped, but the last status is then no
        // longer the user's stop, so the server's next unit is stored again. Other modes drop
        // units until createMeasureResult.
        if (mode == eVoipServer)
            m_units[static_cast<size_t>(m_unitCount - 1)].set_status(eVoipWaitClient);
        return;
    }
    // A full array keeps its last place for the newest unit.
    const int at = m_unitCount < kMaxUnits ? m_unitCount : kMaxUnits - 1;
    // The count rises only at the end of the method; readers wait for the lock and see both
    // changes together. In a full array index and count stay put and each new unit replaces the
    // last.
    m_units[static_cast<size_t>(at)] = unit;
    addEvent(mode, unit.status());

    const int status = unit.status();
    const sVOIPReport& in = *unit.report(0);
    // Collects the values of successive units, since the upstream and downstream figures arrive
    // separately.
    sVOIPReport& merged = *m_testResult.report(0);
    if (mode == eVoipHadrel) {
        // Each status brings its own pair of values and leaves the other pair as merged before, so
        // the second save shows both.
        if (status == eVoipRxResults) {
            merged.set_pesq_up_simple(in.pesq_up_simple());
            merged.set_pesq_up_advanced(in.pesq_up_advanced());
        } else if (status == eVoipMeasuringDone) {
            merged.set_avg_pdv_us(in.avg_pdv_us());
            merged.set_max_pdv_us(in.max_pdv_us());
        }
        if ((status == eVoipRxResults || status == eVoipMeasuringDone) && m_hadrelResult)
            saveResult(m_hadrelResult, merged, merged.codec(), merged.duration(), 0, mode);
    } else if (status == eVoipRxResults || status == eVoipMeasuringDone) {
        // The upstream quality (bytes 0 to 13) comes only with the upstream
        // results; bytes 14, 15 and 444 on are never merged.
        const uint32_t from = status == eVoipRxResults ? 0 : 16;
        // After status 7 these bytes keep what an earlier status 5 brought, so the upstream MOS
        // survives the downstream results.
        if (from == 0)
            std::memcpy(merged.wire, in.wire, 14);
        std::memcpy(merged.wire + 16, in.wire + 16, 444 - 16);
        // Client and server fill the upstream packet fields after status 5 and the downstream ones
        // after 7. The check mode has one set of fields, flag 0, which the later unit overwrites.
        const bool up = status == eVoipRxResults;
        switch (mode) {
        case eVoipCheck:
            if (m_checkResult)
                saveResult(m_checkResult, merged, merged.codec(), merged.duration(), 0, mode);
            break;
        case eVoipClient:
            if (m_clientResult)
                saveResult(m_clientResult, merged, merged.codec(), merged.duration(), up ? 1 : 2, mode);
            break;
        case eVoipServer:
            if (m_serverResult)
                saveResult(m_serverResult, merged, merged.codec(), merged.duration(), up ? 1 : 2, mode);
            break;
        default: break;
        }
    }
    if (m_unitCount < kMaxUnits)
        ++m_unitCount;
}

// The locking entry for outside callers. Methods that already hold m_lock call saveResult
// directly, as the mutex cannot be taken twice by one thread.
void CVoipResultManager::SaveTestResult(stIPC_VOIP_Result* record, const sVOIPReport& report, int codec, int duration,
                                        int flag)
{
    std::lock_guard<std::mutex> hold(m_lock);
    saveResult(record, report, codec, duration, flag, currentMode());
}

// Formats a report into the record's text fields. Flag 1 selects the upstream packet fields, 2 the
// downstream ones and other values the check's. The caller holds m_lock; a null record is ignored.
void CVoipResultManager::saveResult(stIPC_VOIP_Result* r, const sVOIPReport& report, int codec, int duration, int flag,
                                    int mode)
{
    if (!r)
        return;
    std::printf("%s %s %d (timeduration:%d codecType:%d save_flag:%d)\n", "VoipResultManager.cpp", "SaveTestResult",
                __LINE__, duration, codec, flag);
    std::printf("------------------------------\n Burst Length : %d\n GAP length : %d\n PPDV Jitter: %0.3f\n"
                " MAPDV Jitter: %0.3f\n Average PDV : %0.3f\n Maximum PDV : %0.3f\n",
                report.burst_length(), report.gap_length(), report.ppdv_us() / 1000.0, report.mapdv_us() / 1000.0,
                report.avg_pdv_us() / 1000.0, report.max_pdv_us() / 1000.0);
    // 0xFFFF marks a MOS without a value; the texts that depend on it then keep their former
    // contents. Valid ones count in 1/256: 1050 is printed as "4.10".
    const bool upValid = report.moslq_up256() != 0xFFFF;
    const bool dnValid = report.moslq_dn256() != 0xFFFF;
    if (upValid) {
        putText(r, stIPC_VOIP_Result::moslq_up_offset, "%0.2f", report.moslq_up256() / 256.0);
        putText(r, stIPC_VOIP_Result::moscq_up_offset, "%0.2f", report.moscq_up256() / 256.0);
        putText(r, stIPC_VOIP_Result::rlq_up_offset, "%d", report.rlq_up());
        putText(r, stIPC_VOIP_Result::rcq_up_offset, "%d", report.rcq_up());
        putText(r, stIPC_VOIP_Result::burst_up_offset, "%u", report.burst_up());
        putText(r, stIPC_VOIP_Result::gap_up_offset, "%u", report.gap_up());
    }
    // The packet values are inside this condition too, so without a downstream MOS they stay as
    // they were for each flag.
    if (dnValid) {
        for (const uint32_t base : {stIPC_VOIP_Result::moslq_dn_offset, stIPC_VOIP_Result::moslq_offset}) {
            // The downstream texts and the check's: the same six at the same steps.
            const uint32_t step = base == stIPC_VOIP_Result::moslq_offset ? 16 : 32;
            putText(r, base, "%0.2f", report.moslq_dn256() / 256.0);
            putText(r, base + step, "%0.2f", report.moscq_dn256() / 256.0);
            putText(r, base + 2 * step, "%d", report.rlq_dn());
            putText(r, base + 3 * step, "%d", report.rcq_dn());
            putText(r, base + 4 * step, "%u", report.burst_dn());
            putText(r, base + 5 * step, "%u", report.gap_dn());
        }
        const int which = flag == 1 ? 1 : flag == 2 ? 2 : 0;
        // Turns a packet value into its field offset for the chosen direction, so the lines below
        // serve all three sets.
        auto at = [which](int field) {
            const SPacketField& f = kPacketOffsets[field];
            return which == 1 ? f.up : which == 2 ? f.dn : f.check;
        };
        // The codec's rate less the lost share. The loss is a percentage in 1/256: 2560 is 10
        // percent, so a 64 kbit/s codec gives 57.6.
        const float rate = codecRate(codec) * (report.packet_loss256() / 256.0f / -100.0f + 1.0f);
        putText(r, at(kDataThr), "%.1f kbits/s", static_cast<double>(rate));
        putRate(r, at(kPckLos), report.lost_packets(), duration);
        putRate(r, at(kPckDis), report.discarded_packets(), duration);
        putText(r, at(kBurstLos), "%.2f", report.burst_loss256() / 256.0);
        putText(r, at(kBurstLen), "%d", report.burst_length());
        putText(r, at(kGapLos), "%.2f", report.gap_loss256() / 256.0);
        putText(r, at(kGapLen), "%d", report.gap_length());
        putText(r, at(kOosPck), "0");
        putText(r, at(kDupPck), "%d", report.duplicated_packets());
        // Jitter and delay variation arrive in microseconds: 1250 becomes "1.2500 ms".
        putText(r, at(kPpdcJit), "%0.4f ms", report.ppdv_us() / 1000.0);
        putText(r, at(kMadvJit), "%0.4f ms", report.mapdv_us() / 1000.0);
        putText(r, at(kAvgPdv), "%0.4f ms", report.avg_pdv_us() / 1000.0);
        putText(r, at(kMaxPdv), "%0.4f ms", report.max_pdv_us() / 1000.0);
        // The three packet counts are not shown for the upstream direction.
        if (which == 1) {
            for (int f : {kPckRec, kPckLosCount, kPckDisCount})
                record_put_text(r->wire + at(f), 16, g_strNotAvailable);
        } else {
            putText(r, at(kPckRec), "%d", report.received_packets());
            putText(r, at(kPckLosCount), "%d", report.lost_count());
            putText(r, at(kPckDisCount), "%d", report.discarded_count());
        }
        if (which == 0)
            record_put_text(r->wire + stIPC_VOIP_Result::data_rel_offset, 16, g_strNotAvailable);
    }
    // Must stay last, because it reuses the MOS fields written above: the upstream ones for the
    // PESQ scores, the downstream ones for the maximum and average PDV. All are in thousandths, so
    // 3456 becomes "3.456", and they are written even when the MOS values are marked missing.
    if (mode == eVoipHadrel) {
        putText(r, stIPC_VOIP_Result::moslq_up_offset, "%0.3f", report.pesq_up_advanced() / 1000.0);
        putText(r, stIPC_VOIP_Result::moslq_dn_offset, "%0.3f", report.max_pdv_us() / 1000.0);
        putText(r, stIPC_VOIP_Result::moscq_up_offset, "%0.3f", report.pesq_up_simple() / 1000.0);
        putText(r, stIPC_VOIP_Result::moscq_dn_offset, "%0.3f", report.avg_pdv_us() / 1000.0);
    }
}

// 0 means no unit yet; no status in eVOIP_STATUS has that value.
int CVoipResultManager::getLastResultStatus()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_unitCount > 0 ? m_units[static_cast<size_t>(m_unitCount - 1)].status() : 0;
}

// Stays at kMaxUnits once the array is full, so an unchanged count does not prove that no unit has
// arrived.
int CVoipResultManager::getUnitCount()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_unitCount;
}

// The kind chooses the column and the current mode refines it: an event text comes from column 4
// for Hadrel, 5 for the check and 3 otherwise. An unknown kind or code gives an empty text. No
// lock is needed, as the tables are constant.
const char* CVoipResultManager::getStatusMeans(int kind, int code)
{
    const int mode = currentMode();
    int column;
    switch (kind) {
    case eVoipStatusText: column = 0; break;
    case eVoipModeStatusText: column = mode == eVoipHadrel ? 1 : 0; break;
    case eVoipCheckText: column = 2; break;
    case eVoipEventText: column = mode == eVoipHadrel ? 4 : mode == eVoipCheck ? 5 : 3; break;
    default: return "";
    }
    for (const SStatusRow& row : kStatusRows)
        if (row.code == code)
            return row.texts[column];
    return "";
}

// Returns the merged report of a test, or the last phone result, as a copy that later units do not
// change.
stVoipRet CVoipResultManager::getTestResult()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_testResult;
}

int CVoipResultManager::getEventCount()
{
    std::lock_guard<std::mutex> hold(m_lock);
    const stIPC_VOIP_Result* r = modeRecord(currentMode());
    return r ? kesta_voip_event_count(*r) : 0;
}

// The index is checked again under the lock, since the list may have changed after getEventCount.
// In a full list a new event moves the others down by one, so an index does not name the same
// event for long. On -1 the output is untouched.
int CVoipResultManager::getEventResultUnit(int i, stIPC_VOIP_Event* out)
{
    std::lock_guard<std::mutex> hold(m_lock);
    const stIPC_VOIP_Result* r = modeRecord(currentMode());
    if (!r || !out || i < 0 || i >= kesta_voip_event_count(*r))
        return -1;
    *out = *r->events(i);
    return 0;
}

// Holds the default time between createMeasureResult and startVoipTest.
sVOIPTestTime CVoipResultManager::getStartTestTime()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_startTime;
}

// Holds the default time until the measurement is closed.
sVOIPTestTime CVoipResultManager::getStopTestTime()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_stopTime;
}

// 1 after createMeasureResult, 0 after a start or close, otherwise what the daemon last reported.
int CVoipResultManager::getIpPhoneRegisterStatus()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_ipPhoneRegisterStatus;
}

// Besides the daemon's own values this can be the 5 set for an incoming call.
int CVoipResultManager::getIpPhoneCallStatus()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_ipPhoneCallStatus;
}

std::string CVoipResultManager::getIpPhoneRegisterStatusStr()
{
    std::lock_guard<std::mutex> hold(m_lock);
    std::string text =
        std::string("Registration ") +
        stateText(kRegisterStates, sizeof kRegisterStates / sizeof kRegisterStates[0], m_ipPhoneRegisterStatus);
    text.resize(record_text_cut(text.c_str(), 50));
    return text;
}

// Adds the daemon's message in brackets after the state. The cut to the 50-byte field comes last,
// so a long message loses its end and the state text stays in front.
std::string CVoipResultManager::getIpPhoneCallStatusStr()
{
    std::lock_guard<std::mutex> hold(m_lock);
    std::string text = std::string("Status ") +
                       stateText(kCallStates, sizeof kCallStates / sizeof kCallStates[0], m_ipPhoneCallStatus);
    if (!m_statusMessage.empty())
        text += "(" + m_statusMessage + ")";
    text.resize(record_text_cut(text.c_str(), 50));
    return text;
}

// Hands out the ring memory itself, not a copy and without m_lock; null when there is no trace
// ring.
uint8_t* CVoipResultManager::getTraceMsg()
{
    return g_traceMsg;
}
