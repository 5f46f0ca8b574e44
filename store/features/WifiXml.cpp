// The WiFi records' elements: the scan setup by hand (its switch and
// time-out read in their own way), the others from the rows of
// WifiAttrs.def.
#include "base/qohex.h"
#include "base/qolog.h"
#include "store/KestaMxml.h"
#include "store/features/FeatureSecret.h"
#include "store/features/KestaWifiXml.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Turns WiFi records into mxml elements and back. The connection setup, the connection result and
// the scanned access points pass through loadAttrs and saveAttrs, which walk a table of SAttr rows
// and pick the conversion by EKind, while the scan setup is handled field by field. A loader
// returns 0 even when its element is absent and then leaves the record as it was; a saver returns
// -1 when it cannot make its element. The connection key is sealed first and reaches saveAttrs
// only in that form.
enum class EKind { ESSID, TEXT, INT, ONOFF, MAC_DASH, MAC_COLON, SECRET };

// One field of a record: its attribute name and where its bytes lie from the start of the wire
// data. loadAttrs and saveAttrs check no bounds against the record, so a table may only be used
// with the record type its rows were made from.
struct SAttr {
    const char* name;
    uint32_t offset;
    uint32_t width;
    EKind kind;
};

// Pastes the field name into the record's own constants: a row for field essid takes
// Record::essid_offset and Record::essid_width, so a changed layout reaches the tables by itself.
#define WIFI_ROW(Record, field, attr, kind) {attr, Record::field##_offset, Record::field##_width, EKind::kind},
// The same .def is included once per table. Two of the three row macros expand to nothing each
// time, so only one record's rows land here, and the #undef lines let the next table define them
// anew.
const SAttr kConnSetup[] = {
#define WIFI_CONNSETUP(field, attr, kind) WIFI_ROW(stIPC_WIFICONN_setup, field, attr, kind)
#define WIFI_CONNRESULT(field, attr, kind)
#define WIFI_SCANAP(field, attr, kind)
#include "store/features/WifiAttrs.def"
#undef WIFI_CONNSETUP
#undef WIFI_CONNRESULT
#undef WIFI_SCANAP
};
const SAttr kConnResult[] = {
#define WIFI_CONNSETUP(field, attr, kind)
#define WIFI_CONNRESULT(field, attr, kind) WIFI_ROW(stIPC_WIFICONN_result, field, attr, kind)
#define WIFI_SCANAP(field, attr, kind)
#include "store/features/WifiAttrs.def"
#undef WIFI_CONNSETUP
#undef WIFI_CONNRESULT
#undef WIFI_SCANAP
};
const SAttr kScanAp[] = {
#define WIFI_CONNSETUP(field, attr, kind)
#define WIFI_CONNRESULT(field, attr, kind)
#define WIFI_SCANAP(field, attr, kind) WIFI_ROW(stIPC_WIFISCAN_aprec, field, attr, kind)
#include "store/features/WifiAttrs.def"
#undef WIFI_CONNSETUP
#undef WIFI_CONNRESULT
#undef WIFI_SCANAP
};
#undef WIFI_ROW

template <size_t N>
constexpr size_t count(const SAttr (&)[N])
{
    return N;
}

// An ESSID is up to 32 octets of any value: one of 32 fills its field.
void putOctets(uint8_t* at, uint32_t width, const char* text)
{
    const size_t n = record_text_cut(text, width + 1);
    // Clearing first keeps the tail of a longer earlier ESSID out: without it "Home" copied over
    // "Office" would read "Homece".
    std::memset(at, 0, width);
    std::memcpy(at, text, n);
}

// Six groups of one or two hexadecimal digits between single separators,
// and nothing else; false leaves mac as it was.
bool parseMac(const char* text, char separator, uint8_t* mac)
{
    // The groups are gathered here and copied only after the whole text has passed, which is what
    // keeps mac untouched on a failure in the fifth group.
    uint8_t bytes[6];
    const char* p = text;
    for (int i = 0; i < 6; ++i) {
        if (i > 0 && *p++ != separator)
            return false;
        int value = 0;
        int digits = 0;
        // Takes at most two digits, so "1A" gives 1 * 16 + 10 = 26 and "7" gives 7. A third digit
        // stays unread and then fails the separator test, or the end test after the last group.
        for (int d; digits < 2 && (d = qo_hex_digit(*p)) >= 0; ++p, ++digits)
            value = value * 16 + d;
        if (digits == 0)
            return false;
        bytes[i] = static_cast<uint8_t>(value);
    }
    if (*p)
        return false;
    std::memcpy(mac, bytes, sizeof bytes);
    return true;
}

// Always writes two upper-case digits per byte, a form parseMac reads back when given the same
// separator.
std::string macText(const uint8_t* mac, char separator)
{
    char text[18];
    std::snprintf(text, sizeof text, "%02X%c%02X%c%02X%c%02X%c%02X%c%02X", mac[0], separator, mac[1], separator, mac[2],
                  separator, mac[3], separator, mac[4], separator, mac[5]);
    return text;
}

// The opened key goes from the callback straight into the record's field; no copy is kept here
// that would need wiping.
void loadKey(const char* text, uint8_t* at, uint32_t width)
{
    kesta_feature_open_secret(text, [at, width](const char* plain) { record_put_text(at, width, plain); });
}

void loadAttrs(mxml_node_t* e, uint8_t* wire, const SAttr* rows, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        const SAttr& a = rows[i];
        uint8_t* at = wire + a.offset;
        const char* text = mxmlElementGetAttr(e, a.name);
        // Handled before the null test, because a switch is written even when its attribute is
        // absent; its earlier value in the record never survives a load.
        if (a.kind == EKind::ONOFF) {
            int on = 0;
            kestamxml_load_onoffsel(text, &on);
            record_put_le(at, a.width, static_cast<uint32_t>(on));
            continue;
        }
        // For the other kinds an absent attribute leaves the field alone, so whatever the caller
        // put there acts as the default.
        if (!text)
            continue;
        switch (a.kind) {
        case EKind::ESSID: putOctets(at, a.width, text); break;
        case EKind::TEXT: record_put_text(at, a.width, text); break;
        // A negative number survives the unsigned store: in a field of four bytes -70 is kept as
        // 0xFFFFFFBA, and the cast to int32_t in saveAttrs makes it -70 again.
        case EKind::INT: record_put_le(at, a.width, static_cast<uint32_t>(kestamxml_load_int(e, a.name, 0))); break;
        // A malformed address is not reported; the field keeps the bytes it had and the load goes
        // on.
        case EKind::MAC_DASH: parseMac(text, '-', at); break;
        case EKind::MAC_COLON: parseMac(text, ':', at); break;
        case EKind::SECRET: loadKey(text, at, a.width); break;
        case EKind::ONOFF: break;
        }
    }
}

// sealed is the protected form of the row SECRET's field, if any.
void saveAttrs(mxml_node_t* e, const uint8_t* wire, const SAttr* rows, size_t n, const std::string& sealed)
{
    for (size_t i = 0; i < n; ++i) {
        const SAttr& a = rows[i];
        const uint8_t* at = wire + a.offset;
        switch (a.kind) {
        case EKind::ESSID:
        case EKind::TEXT: mxmlElementSetAttr(e, a.name, record_get_text(at, a.width).c_str()); break;
        case EKind::INT: kestamxml_set_int(e, a.name, static_cast<int32_t>(record_get_le(at, a.width))); break;
        case EKind::ONOFF: kestamxml_set_onoff(e, a.name, static_cast<int32_t>(record_get_le(at, a.width))); break;
        case EKind::MAC_DASH: mxmlElementSetAttr(e, a.name, macText(at, '-').c_str()); break;
        case EKind::MAC_COLON: mxmlElementSetAttr(e, a.name, macText(at, ':').c_str()); break;
        // The plain key in the record is not read here; the caller must have sealed it beforehand.
        case EKind::SECRET: mxmlElementSetAttr(e, a.name, sealed.c_str()); break;
        }
    }
}

std::string apName(int i)
{
    char name[16];
    std::snprintf(name, sizeof name, "%s%d", "AP", i);
    return name;
}

}  // namespace

// Bounds a count taken from a file or a record: -1 becomes 0, and anything above
// KESTA_WIFI_MAX_APS becomes that limit. Loading, saving and the HTML table share it, so they stop
// at the same record.
int kesta_wifi_ap_count(int count)
{
    return count < 0 ? 0 : count > KESTA_WIFI_MAX_APS ? KESTA_WIFI_MAX_APS : count;
}

int mxml_load_scansetup_v1(mxml_node_t* node, stIPC_WIFISCAN_setup* setup)
{
    mxml_node_t* e = setup ? kestamxml_find(node, "scansetup") : nullptr;
    if (!e)
        return 0;
    // The switch is set before every scan command: any reading serves, and
    // older files wrote "on" and "off".
    const char* sw = mxmlElementGetAttr(e, "switch");
    // A missing switch counts as on. Text other than the exact words "on" and "off" is read as a
    // number, which is the form mxml_save_scansetup_v1 writes.
    if (!sw || std::strcmp(sw, "on") == 0)
        setup->set_scan_switch(1);
    else if (std::strcmp(sw, "off") == 0)
        setup->set_scan_switch(0);
    else
        setup->set_scan_switch(kestamxml_load_int(e, "switch", 1));
    // An absent ESSID keeps the one in the record, whereas an absent time-out is replaced by 15.
    if (const char* essid = mxmlElementGetAttr(e, "essid"))
        putOctets(setup->data() + stIPC_WIFISCAN_setup::essid_offset, stIPC_WIFISCAN_setup::essid_width, essid);
    setup->set_timeout(kestamxml_load_int(e, "timeout", 15));
    return 0;
}

int mxml_save_scansetup_v1(mxml_node_t* node, const stIPC_WIFISCAN_setup* setup)
{
    mxml_node_t* e = node && setup ? mxmlNewElement(node, "scansetup") : nullptr;
    if (!e)
        return -1;
    kestamxml_set_int(e, "switch", setup->scan_switch());
    mxmlElementSetAttr(e, "essid", setup->essid().c_str());
    kestamxml_set_int(e, "timeout", setup->timeout());
    return 0;
}

int mxml_load_connsetup_v1(mxml_node_t* node, stIPC_WIFICONN_setup* setup)
{
    if (mxml_node_t* e = setup ? kestamxml_find(node, "connsetup") : nullptr)
        loadAttrs(e, setup->data(), kConnSetup, count(kConnSetup));
    return 0;
}

int mxml_save_connsetup_v1(mxml_node_t* node, const stIPC_WIFICONN_setup* setup)
{
    if (!setup || !node)
        return -1;
    // Sealed before the element is made, so that a failure writes nothing.
    // The key's protected form; an empty key is no secret.
    std::string sealed;
    if (!kesta_feature_seal_secret(setup->enckey(), &sealed)) {
        quorlog(0, "WiFi connection setup not written: its key cannot be protected");
        return -1;
    }
    mxml_node_t* e = mxmlNewElement(node, "connsetup");
    if (e)
        saveAttrs(e, setup->data(), kConnSetup, count(kConnSetup), sealed);
    // Wiped only after saveAttrs, since mxml has made its own copy of the attribute by then, and
    // before the return so that it also happens when no element could be made.
    OPENSSL_cleanse(&sealed[0], sealed.size());
    return e ? 0 : -1;
}

int mxml_load_wificonnresult_v1(mxml_node_t* node, stIPC_WIFICONN_result* status)
{
    if (mxml_node_t* e = status ? kestamxml_find(node, "wificonnresult") : nullptr)
        loadAttrs(e, status->data(), kConnResult, count(kConnResult));
    return 0;
}

int mxml_save_wificonnresult_v1(mxml_node_t* node, const stIPC_WIFICONN_result* status)
{
    mxml_node_t* e = node && status ? mxmlNewElement(node, "wificonnresult") : nullptr;
    if (!e)
        return -1;
    saveAttrs(e, status->data(), kConnResult, count(kConnResult), "");
    return 0;
}

int mxml_load_wifiscanresult_v1(mxml_node_t* node, stIPC_WIFISCAN_result* header, const void*,
                                stIPC_WIFISCAN_aprec* records)
{
    mxml_node_t* e = header ? kestamxml_find(node, "wifiscanresult") : nullptr;
    if (!e)
        return 0;
    int flag = 0;
    kestamxml_load_onoffsel(mxmlElementGetAttr(e, "flag_valid"), &flag);
    header->set_flag_valid(flag);
    kestamxml_load_onoffsel(mxmlElementGetAttr(e, "flag_pass"), &flag);
    header->set_flag_pass(flag);
    kestamxml_load_onoffsel(mxmlElementGetAttr(e, "flag_abort"), &flag);
    header->set_flag_abort(flag);
    kestamxml_load_onoffsel(mxmlElementGetAttr(e, "flag_fail"), &flag);
    header->set_flag_fail(flag);
    // These two fields are not stored in the element, so they are set to 0 here instead of keeping
    // what the caller's buffer held.
    header->set_reserved0(0);
    header->set_record_num(0);
    // The callers have room for 32 records, whatever a file says.
    const int aps = records ? kesta_wifi_ap_count(kestamxml_load_int(e, "ap_number", 0)) : 0;
    // The header gets the bounded count, not the file's number, so it never announces more records
    // than the loop below fills.
    header->set_ap_number(aps);
    for (int i = 0; i < aps; ++i) {
        // Each record is reset because loadAttrs skips absent attributes. With ap_number 3 and
        // only AP0 and AP2 in the file, the record at index 1 stays at its initial state but still
        // counts.
        records[i] = stIPC_WIFISCAN_aprec();
        if (mxml_node_t* ap = kestamxml_find(e, apName(i).c_str()))
            loadAttrs(ap, records[i].data(), kScanAp, count(kScanAp));
    }
    return 0;
}

int mxml_save_wifiscanresult_v1(mxml_node_t* node, const stIPC_WIFISCAN_result* header, const void*,
                                const stIPC_WIFISCAN_aprec* records)
{
    // The bounded count decides whether records are needed: a header with no access points may be
    // saved with null records, one with a positive count may not.
    const int aps = header ? kesta_wifi_ap_count(header->ap_number()) : 0;
    if (!node || !header || (aps > 0 && !records))
        return -1;
    mxml_node_t* e = mxmlNewElement(node, "wifiscanresult");
    if (!e)
        return -1;
    kestamxml_set_onoff(e, "flag_valid", header->flag_valid());
    kestamxml_set_onoff(e, "flag_pass", header->flag_pass());
    kestamxml_set_onoff(e, "flag_abort", header->flag_abort());
    kestamxml_set_onoff(e, "flag_fail", header->flag_fail());
    // The bounded count is written so that it matches the number of AP elements that follow.
    kestamxml_set_int(e, "ap_number", aps);
    for (int i = 0; i < aps; ++i) {
        mxml_node_t* ap = mxmlNewElement(e, apName(i).c_str());
        if (!ap)
            return -1;
        saveAttrs(ap, records[i].data(), kScanAp, count(kScanAp), "");
    }
    return 0;
}
