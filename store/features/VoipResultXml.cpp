// The VoIP results' elements, from the rows of VoipResultAttrs.def: the
// values as display texts, the events as decimal numbers and the IP phone's
// trace as Base64.
#include "store/KestaMxml.h"
#include "store/StoreBase64.h"
#include "store/features/KestaVoipXml.h"

#include <string>
#include <vector>

namespace {

using R = stIPC_VOIP_Result;

struct SValue {
    const char* attr;
    uint32_t single, up, down;
};
const SValue kMosR[] = {
#define VOIP_RESULT_MOSR(attr, single, up, down, label, shown) \
    {attr, R::single##_offset, R::up##_offset, R::down##_offset},
#define VOIP_RESULT_PACKET(attr, single, up, down, label)
#include "store/features/VoipResultAttrs.def"
#undef VOIP_RESULT_MOSR
#undef VOIP_RESULT_PACKET
};
// The IP phone reads its MOS/R group in the order of the report's table.
const int kPhoneMosROrder[] = {
#define VOIP_RESULT_MOSR(attr, single, up, down, label, shown) shown,
#define VOIP_RESULT_PACKET(attr, single, up, down, label)
#include "store/features/VoipResultAttrs.def"
#undef VOIP_RESULT_MOSR
#undef VOIP_RESULT_PACKET
};
const SValue kPackets[] = {
#define VOIP_RESULT_MOSR(attr, single, up, down, label, shown)
#define VOIP_RESULT_PACKET(attr, single, up, down, label) {attr, R::single##_offset, R::up##_offset, R::down##_offset},
#include "store/features/VoipResultAttrs.def"
#undef VOIP_RESULT_MOSR
#undef VOIP_RESULT_PACKET
};
constexpr uint32_t kValueWidth = 16;

// What the element of a result holds: the single values of a check, the
// two directions of a client, the IP phone's single values with its MOS/R
// group from the down fields.
enum class EForm { Check, Client, Phone };

std::string numbered(const char* attr, int i)
{
    return attr + std::to_string(i);
}

void saveValue(mxml_node_t* e, const std::string& attr, const R& r, uint32_t offset)
{
    mxmlElementSetAttr(e, attr.c_str(), record_get_text(r.data() + offset, kValueWidth).c_str());
}

void saveValues(mxml_node_t* e, const R& r, EForm form)
{
    if (form == EForm::Client) {
        for (const SValue& v : kMosR) {
            saveValue(e, std::string(v.attr) + "_up", r, v.up);
            saveValue(e, std::string(v.attr) + "_dn", r, v.down);
        }
        for (const SValue& v : kPackets)
            saveValue(e, std::string(v.attr) + "_up", r, v.up);
        for (const SValue& v : kPackets)
            saveValue(e, std::string(v.attr) + "_dn", r, v.down);
        return;
    }
    for (const SValue& v : kMosR)
        saveValue(e, v.attr, r, form == EForm::Phone ? v.down : v.single);
    for (const SValue& v : kPackets)
        saveValue(e, v.attr, r, v.single);
}

// false at a missing attribute.
bool loadValue(mxml_node_t* e, const std::string& attr, R* r, uint32_t offset)
{
    const char* text = mxmlElementGetAttr(e, attr.c_str());
    if (!text)
        return false;
    record_put_text(r->data() + offset, kValueWidth, text);
    return true;
}

bool loadValues(mxml_node_t* e, R* r, EForm form)
{
    if (form == EForm::Client) {
        for (const SValue& v : kMosR)
            if (!loadValue(e, std::string(v.attr) + "_up", r, v.up) ||
                !loadValue(e, std::string(v.attr) + "_dn", r, v.down))
                return false;
        for (const SValue& v : kPackets)
            if (!loadValue(e, std::string(v.attr) + "_up", r, v.up))
                return false;
        for (const SValue& v : kPackets)
            if (!loadValue(e, std::string(v.attr) + "_dn", r, v.down))
                return false;
        return true;
    }
    for (size_t i = 0; i < sizeof kMosR / sizeof kMosR[0]; ++i) {
        const SValue& v = form == EForm::Phone ? kMosR[kPhoneMosROrder[i]] : kMosR[i];
        if (!loadValue(e, v.attr, r, form == EForm::Phone ? v.down : v.single))
            return false;
    }
    for (const SValue& v : kPackets)
        if (!loadValue(e, v.attr, r, v.single))
            return false;
    return true;
}

void saveEvents(mxml_node_t* e, const R& r)
{
    const int count = kesta_voip_event_count(r);
    for (int i = 0; i < count; ++i) {
        const stIPC_VOIP_Event* ev = r.events(i);
        kestamxml_set_int(e, numbered("event_status", i + 1).c_str(), ev->status());
        kestamxml_set_int(e, numbered("event_time", i + 1).c_str(), ev->time());
    }
}

void loadEvents(mxml_node_t* e, R* r)
{
    int count = 0;
    for (; count < KESTA_VOIP_MAX_EVENTS; ++count) {
        const std::string status = numbered("event_status", count + 1);
        const std::string time = numbered("event_time", count + 1);
        if (!mxmlElementGetAttr(e, status.c_str()) || !mxmlElementGetAttr(e, time.c_str()))
            break;
        stIPC_VOIP_Event* ev = r->events(count);
        ev->set_status(kestamxml_load_int(e, status.c_str(), 0));
        ev->set_time(kestamxml_load_int(e, time.c_str(), 0));
    }
    r->set_event_num(count);
}

// What lies before the field's first zero, or the whole field, as Base64.
void saveBase64(mxml_node_t* e, const std::string& attr, const uint8_t* field, uint32_t width)
{
    const std::string text = record_get_text(field, width);
    std::vector<unsigned char> code((text.size() + 2) / 3 * 4 + 1);
    const int n = base64_encode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()),
                                code.data(), static_cast<int>(code.size()));
    mxmlElementSetAttr(e, attr.c_str(), std::string(code.begin(), code.begin() + n).c_str());
}

// The decoded text cut to the field (width - 1 bytes, characters whole).
void loadBase64(const char* code, uint8_t* field, uint32_t width)
{
    std::vector<unsigned char> bytes(width + 4);
    const int n =
        base64_decode(reinterpret_cast<const unsigned char*>(code), static_cast<int>(std::string(code).size()),
                      bytes.data(), static_cast<int>(bytes.size()));
    record_put_text(field, width, std::string(bytes.begin(), bytes.begin() + n).c_str());
}

int saveResult(mxml_node_t* node, const R* r, const char* element, EForm form)
{
    mxml_node_t* e = node && r ? mxmlNewElement(node, element) : nullptr;
    if (!e)
        return -1;
    saveValues(e, *r, form);
    saveEvents(e, *r);
    return 0;
}

int loadResult(mxml_node_t* node, R* r, const char* element, EForm form)
{
    mxml_node_t* e = node && r ? kestamxml_find(node, element) : nullptr;
    if (!e)
        return -1;
    *r = R();
    if (!loadValues(e, r, form))
        return -1;
    loadEvents(e, r);
    return 0;
}

}  // namespace

int kesta_voip_event_count(const stIPC_VOIP_Result& r)
{
    const int n = r.event_num();
    return n < 0 ? 0 : n > KESTA_VOIP_MAX_EVENTS ? KESTA_VOIP_MAX_EVENTS : n;
}

int kesta_voip_trace_count(const stIPC_VOIP_PhoneResult& r)
{
    const int n = r.trace_num();
    return n < 0 ? 0 : n > KESTA_VOIP_MAX_TRACES ? KESTA_VOIP_MAX_TRACES : n;
}

int mxml_load_voip_check_result_v1(mxml_node_t* node, stIPC_VOIP_Result* result)
{
    return loadResult(node, result, "voip-check-result", EForm::Check);
}

int mxml_save_voip_check_result_v1(mxml_node_t* node, const stIPC_VOIP_Result* result)
{
    return saveResult(node, result, "voip-check-result", EForm::Check);
}

int mxml_load_voip_client_result_v1(mxml_node_t* node, stIPC_VOIP_Result* result)
{
    return loadResult(node, result, "voip-client-result", EForm::Client);
}

int mxml_save_voip_client_result_v1(mxml_node_t* node, const stIPC_VOIP_Result* result)
{
    return saveResult(node, result, "voip-client-result", EForm::Client);
}

int mxml_load_voip_hadrel_result_v1(mxml_node_t* node, stIPC_VOIP_Result* result)
{
    return loadResult(node, result, "voip-hadrel-result", EForm::Client);
}

int mxml_save_voip_hadrel_result_v1(mxml_node_t* node, const stIPC_VOIP_Result* result)
{
    return saveResult(node, result, "voip-hadrel-result", EForm::Client);
}

// Written with its values even without a trace, so that they are kept.
int mxml_save_voip_ipphone_result_v1(mxml_node_t* node, const stIPC_VOIP_PhoneResult* result)
{
    mxml_node_t* e = node && result ? mxmlNewElement(node, "voip-ipphone-result") : nullptr;
    if (!e)
        return -1;
    saveValues(e, *result->result(0), EForm::Phone);
    const int count = kesta_voip_trace_count(*result);
    for (int i = 0; i < count; ++i) {
        const stIPC_VOIP_TraceMsg* t = result->traces(i);
        saveBase64(e, numbered("header", i + 1), t->data() + t->header_offset, t->header_width);
        saveBase64(e, numbered("message", i + 1), t->data() + t->message_offset, t->message_width);
    }
    return 0;
}

int mxml_load_voip_ipphone_result_v1(mxml_node_t* node, stIPC_VOIP_PhoneResult* result)
{
    mxml_node_t* e = node && result ? kestamxml_find(node, "voip-ipphone-result") : nullptr;
    if (!e)
        return -1;
    *result = stIPC_VOIP_PhoneResult();
    if (!loadValues(e, result->result(0), EForm::Phone))
        return -1;
    int count = 0;
    for (; count < KESTA_VOIP_MAX_TRACES; ++count) {
        const char* header = mxmlElementGetAttr(e, numbered("header", count + 1).c_str());
        const char* message = mxmlElementGetAttr(e, numbered("message", count + 1).c_str());
        if (!header || !message)
            break;
        stIPC_VOIP_TraceMsg* t = result->traces(count);
        loadBase64(header, t->data() + t->header_offset, t->header_width);
        loadBase64(message, t->data() + t->message_offset, t->message_width);
    }
    result->set_trace_num(count);
    return 0;
}
