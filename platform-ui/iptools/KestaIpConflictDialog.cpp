/*
 * Shows an address conflict as a message and a list of label and value pairs, all read from a raw
 * record. A constructor notes the port in static storage and copies the record, so the caller's
 * buffer is not needed afterwards. onCreateChild then takes the conflict type from the record's
 * first word, which picks the message and the rows, and valueOf formats each row through the
 * offset table of the record's address family. Without a record the zeroed copy counts as type 0,
 * which has no message.
 */
#include "platform-ui/iptools/KestaIpConflictDialog.h"

#include "client/IpcRecords.h"
#include "client/KestaClient.h"
#include "gui/scheme/UIScheme.h"
#include "store/StoreWire.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int CKestaIpConflictDialog::m_iPortID = 0;

namespace {

enum EValue { ThisPort, LocalIp, OtherPort, OtherIp, HostIp, HostMac };

// types is a bit set indexed by conflict type: 0x6, for instance, would show a row for types 1 and
// 2 only.
struct SRow {
    const char* label;
    int id;
    EValue value;
    unsigned types;
    int gapAfter;
};

const SRow kRows[] = {
#define KESTA_IPCONFLICT_ROW(label, id, value, types, gap) {label, id, value, types, gap},
#include "platform-ui/iptools/KestaIpConflictRows.def"
#undef KESTA_IPCONFLICT_ROW
};

constexpr int kMargin = 10;
constexpr int kGap = 5;
constexpr uint32_t kTextStyle = 0x8000121;
constexpr int kTextSize = 64;

// One slot per address family, IPv4 first, so a dialog of one family does not overwrite the port
// noted for the other.
int g_aKindPort[2] = {0, 0};

// A free function with a static table, because the base constructor needs the pointer before any
// member of the dialog exists.
const _QUOR_CTRLDATA* abortButton()
{
    static const _QUOR_CTRLDATA table[] = {
        {"pushbutton", 0x8000220, 0, 0, 0, 0, 3, g_strBtnAbort, nullptr, nullptr, 0, nullptr},
    };
    return table;
}

// Record offsets: IPv4 then IPv6.
struct SLayout {
    int addr, mask, otherPort, otherAddr, otherMask, host, mac;
};
// Both records start with the type at 0 and this port at 4. An IPv6 address takes 16 bytes instead
// of 4, which shifts the later fields: the other port is at 16 in one and at 28 in the other.
constexpr SLayout kV4{8, 12, 16, 20, 24, 28, 32};
constexpr SLayout kV6{8, 24, 28, 32, 48, 52, 68};

void addressText(const unsigned char* addr, bool v6, char* buf, int size)
{
    char text[INET6_ADDRSTRLEN] = {};
    // inet_ntop wants the address in network byte order, so the record's bytes are passed as they
    // stand. A failure gives an empty text.
    if (!inet_ntop(v6 ? AF_INET6 : AF_INET, addr, text, sizeof text))
        text[0] = '\0';
    std::snprintf(buf, size, "%s", text);
}

void portName(int port, char* buf, int size)
{
    const char* name = g_pKestaClient ? g_pKestaClient->getPortName(port) : nullptr;
    std::snprintf(buf, size, "%s", name ? name : "");
}

void setPort(int kind, int port)
{
    // A port of 0 or less is stored as 0 and so clears the one noted before. The comparison below
    // yields index 0 for IPv4 and 1 for IPv6.
    CKestaIpConflictDialog::m_iPortID = 0;
    if (port > 0)
        CKestaIpConflictDialog::m_iPortID = port;
    g_aKindPort[kind == CKestaIpConflictDialog::KIND_IPV6] = CKestaIpConflictDialog::m_iPortID;
}

}  // namespace

// Works on the caller's record because it runs for the base constructor, before the member copy is
// filled.
const char* CKestaIpConflictDialog::titleOf(const unsigned char* record)
{
    return record && qostore_get32(record) == 1 ? "Error" : "Warning";
}

CKestaIpConflictDialog::CKestaIpConflictDialog(const char*, int port, const stIPC_IPV4_conflict* conflict, CWnd* owner)
    : CSkinDialog(titleOf(conflict ? conflict->wire : nullptr), 1, abortButton(), 0, nullptr, owner)
{
    setPort(KIND_IPV4, port);
    if (conflict) {
        m_bIPv4 = 1;
        std::memcpy(m_aIPv4, conflict->wire, sizeof m_aIPv4);
    }
}

CKestaIpConflictDialog::CKestaIpConflictDialog(const char*, int port, const unsigned char* conflict6, CWnd* owner)
    : CSkinDialog(titleOf(conflict6), 1, abortButton(), 0, nullptr, owner)
{
    setPort(KIND_IPV6, port);
    if (conflict6) {
        m_bIPv6 = 1;
        // Copies a fixed 76 bytes, so the caller must pass a full record; the bare pointer carries
        // no length.
        std::memcpy(m_aIPv6, conflict6, sizeof m_aIPv6);
    }
}

int CKestaIpConflictDialog::portOf(int kind)
{
    if (kind == KIND_IPV4)
        return g_aKindPort[0];
    return kind == KIND_IPV6 ? g_aKindPort[1] : 0;
}

int CKestaIpConflictDialog::type() const
{
    return qostore_get32(m_bIPv6 ? m_aIPv6 : m_aIPv4);
}

void CKestaIpConflictDialog::valueOf(int kind, char* buf, int size) const
{
    const bool v6 = m_bIPv6 != 0;
    const unsigned char* r = v6 ? m_aIPv6 : m_aIPv4;
    const SLayout& at = v6 ? kV6 : kV4;
    char addr[kTextSize], mask[kTextSize];
    switch (static_cast<EValue>(kind)) {
    case ThisPort:
    case OtherPort: portName(qostore_get32(r + (kind == ThisPort ? 4 : at.otherPort)), buf, size); return;
    case LocalIp:
    case OtherIp: {
        // The mask field differs by family: IPv4 holds a 4-byte mask printed like an address, IPv6
        // a 32-bit prefix length printed as a number. The longest results, 31 and 57 characters,
        // fit the 64-byte buffer.
        const int a = kind == LocalIp ? at.addr : at.otherAddr, m = kind == LocalIp ? at.mask : at.otherMask;
        addressText(r + a, v6, addr, sizeof addr);
        if (v6) {
            std::snprintf(buf, size, "%s/%d", addr, static_cast<int>(qostore_get32(r + m)));
        } else {
            addressText(r + m, false, mask, sizeof mask);
            std::snprintf(buf, size, "%s/%s", addr, mask);
        }
        return;
    }
    case HostIp: addressText(r + at.host, v6, buf, size); return;
    case HostMac: {
        const unsigned char* m = r + at.mac;
        std::snprintf(buf, size, "%.2x-%.2x-%.2x-%.2x-%.2x-%.2x", m[0], m[1], m[2], m[3], m[4], m[5]);
        return;
    }
    }
}

int CKestaIpConflictDialog::onCreateChild()
{
    static const char* const kMessages[] = {"Duplicate IP address has been detected on another port!",
                                            "IP subnet conflict detected!",
                                            "Duplicate IP address detected on the network!"};
    const int t = type();
    RECT rc{};
    getClientRect(&rc);
    const int rowH = g_stUIScheme.rowHeight;
    const int left = rc.left + kMargin;
    const int width = rc.right - rc.left - 2 * kMargin;
    const int labelX = left + kMargin;
    const int rest = width - kMargin;
    // Multiplied before dividing to keep precision: a rest of 400 at 40 percent gives a label of
    // 160 and leaves 240 for the value.
    const int labelW = rest * g_stUIScheme.titlePercent / 100;

    // The texts live until the table is copied below.
    std::vector<std::string> texts;
    // The table points into these strings. Without the reserve, growth could move them and leave
    // earlier pointers dangling; each row adds at most one text, so the row count is enough.
    texts.reserve(sizeof kRows / sizeof kRows[0]);
    std::vector<_QUOR_CTRLDATA> table;
    int y = rc.top + kGap;
    const char* message = t >= 1 && t <= 3 ? kMessages[t - 1] : "";
    table.push_back({"quorstatic", kTextStyle, left, y, width, rowH, 0, message, nullptr, nullptr, 0, nullptr});
    y += rowH + kGap;
    for (const SRow& row : kRows) {
        // The range test comes first because shifting by a negative count or by 32 and more is
        // undefined.
        if (t < 0 || t > 31 || !(row.types & (1u << t)))
            continue;
        char value[kTextSize];
        valueOf(row.value, value, sizeof value);
        texts.emplace_back(value);
        table.push_back(
            {"quorstatic", kTextStyle, labelX, y, labelW, rowH, 0, row.label, nullptr, nullptr, 0, nullptr});
        table.push_back({"quorstatic", kTextStyle, labelX + labelW, y, rest - labelW, rowH, row.id,
                         texts.back().c_str(), nullptr, nullptr, 0, nullptr});
        y += rowH + (row.gapAfter ? kGap : 0);
    }
    // initControls reports success as non-zero, the reverse of the 0 or -1 returned here.
    if (!initControls(1, static_cast<int>(table.size()), table.data()))
        return -1;
    return CSkinDialog::onCreateChild();
}

int CKestaIpConflictDialog::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if ((id == 3 && code == 0) || id == 5)
        endDialog(static_cast<int>(id), 0);
    return 0;
}
