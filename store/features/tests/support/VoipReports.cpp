/*
 * Fills VoIP result records with fixed display texts, so that tests can name the value they
 * expect. The check, server and phone reports share singleValues, the client report derives its
 * texts from the record's own field table, and addEvents appends the event list. The values go in
 * by field offset through put, which takes each target as a text field 16 bytes wide.
 */
#include "store/features/tests/support/VoipReports.h"

#include <cstdio>

namespace featuretest {

namespace {

using R = stIPC_VOIP_Result;

void put(R* r, uint32_t offset, const std::string& text)
{
    record_put_text(r->data() + offset, 16, text.c_str());
}

void singleValues(R* r)
{
    put(r, R::moslq_offset, "4.10");
    put(r, R::moscq_offset, "4.05");
    put(r, R::rlq_offset, "91");
    put(r, R::rcq_offset, "90");
    put(r, R::burst_offset, "88");
    put(r, R::gap_offset, "92");
    put(r, R::data_thr_offset, "64.00 kbits/s");
    put(r, R::pck_los_offset, "0.20 pk/s");
    put(r, R::pck_dis_offset, "0.10 pk/s");
    put(r, R::burst_los_offset, "0.00 pk/s");
    put(r, R::burst_len_offset, "0");
    put(r, R::gap_los_offset, "0.30 pk/s");
    put(r, R::gap_len_offset, "16");
    put(r, R::pck_rec_offset, "500");
    put(r, R::pck_loscount_offset, "1");
    put(r, R::pck_discount_offset, "0");
    put(r, R::oos_pck_offset, "0");
    put(r, R::dup_pck_offset, "0");
    put(r, R::ppdc_jit_offset, "1.25 ms");
    put(r, R::madv_jit_offset, "0.75 ms");
    put(r, R::avg_pdv_offset, "0.50 ms");
    put(r, R::max_pdv_offset, "2.00 ms");
}

// Event i is at 36000 + 60 * i seconds of the day and the codes repeat after seven: event 3 has
// time 36180 and code 4, event 7 has code 0 again. The loop stops at the record's capacity, while
// event_num takes count as given.
void addEvents(R* r, int count)
{
    static const int kCodes[] = {0, 2, 3, 4, 6, 7, 13};
    for (int i = 0; i < count && i < stIPC_VOIP_Result::events_count; ++i) {
        r->events(i)->set_time(36000 + 60 * i);
        r->events(i)->set_status(kCodes[i % 7]);
    }
    r->set_event_num(count);
}

}  // namespace

stIPC_VOIP_Result voipCheckReport(int events)
{
    R r;
    singleValues(&r);
    addEvents(&r, events);
    return r;
}

stIPC_VOIP_Result voipClientReport(int events)
{
    R r;
    for (const record_field* f = R::fields(); f != R::fields() + R::fieldCount(); ++f) {
        const std::string name = f->name;
        if (f->kind != RECORD_TEXT || name.size() < 3)
            continue;
        const std::string end = name.substr(name.size() - 3);
        // The text is at most ten characters of the field's name and one letter, so it fits the 16
        // bytes and differs between directions: moslq_up holds "moslq_upu" and max_pdv_dn holds
        // "max_pdv_dnd".
        if (end == "_up" || end == "_dn")
            put(&r, f->offset, name.substr(0, 10) + (end == "_up" ? "u" : "d"));
    }
    addEvents(&r, events);
    return r;
}

stIPC_VOIP_Result voipServerReport()
{
    return voipCheckReport(2);
}

stIPC_VOIP_PhoneResult voipIPPhoneReport(int traces)
{
    stIPC_VOIP_PhoneResult p;
    R* r = p.result(0);
    singleValues(r);
    // The down values differ from the single ones set before, 4.20 against 4.10 for MOS-LQ, so a
    // test can tell which of the two was stored.
    put(r, R::moslq_dn_offset, "4.20");
    put(r, R::moscq_dn_offset, "4.15");
    put(r, R::rlq_dn_offset, "93");
    put(r, R::rcq_dn_offset, "92");
    put(r, R::burst_dn_offset, "89");
    put(r, R::gap_dn_offset, "94");
    for (int i = 0; i < traces && i < stIPC_VOIP_PhoneResult::traces_count; ++i) {
        stIPC_VOIP_TraceMsg* t = p.traces(i);
        char header[80];
        std::snprintf(header, sizeof header, "%s sip:%d@192.168.8.20", i % 2 ? "SIP/2.0 200 OK" : "INVITE", 1000 + i);
        t->set_header(header);
        t->set_message(("INVITE sip:" + std::to_string(1000 + i) +
                        "@192.168.8.20 SIP/2.0\r\nVia: SIP/2.0/UDP 192.168.8.30:5060\r\nCSeq: 1 INVITE\r\n\r\n")
                           .c_str());
    }
    p.set_trace_num(traces);
    return p;
}

std::string voipValue(const stIPC_VOIP_Result& r, uint32_t offset)
{
    return record_get_text(r.data() + offset, 16);
}

}  // namespace featuretest
