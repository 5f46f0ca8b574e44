// CKestaIpConflictDialog: what the network daemon reported about an address
// conflict on a port (the 40-byte IPv4 or 76-byte IPv6 record): the kind of
// conflict, this port and its address, and the other port or the foreign
// host. One button, "Abort" (id 3); a command with id 5 also ends it.
#pragma once

#include "gui/framework/CSkinDialog.h"

#include <cstdint>

struct stIPC_IPV4_conflict;

class CKestaIpConflictDialog : public CSkinDialog {
public:
    static constexpr int IPV4_SIZE = 40;
    static constexpr int IPV6_SIZE = 76;
    // The kinds portOf answers for.
    static constexpr int KIND_IPV4 = 4;
    static constexpr int KIND_IPV6 = 6;

    CKestaIpConflictDialog(const char* name, int port, const stIPC_IPV4_conflict* conflict, CWnd* owner);
    CKestaIpConflictDialog(const char* name, int port, const unsigned char* conflict6, CWnd* owner);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The port of the last dialog of the kind, kept after the dialog is gone
    // so that the shell can answer the daemon for it; 0 for other kinds.
    static int portOf(int kind);
    // The last dialog's port, whatever its kind.
    static int m_iPortID;

private:
    static const char* titleOf(const unsigned char* record);
    int type() const;
    // The value text of a row kind into buf (64 bytes).
    void valueOf(int kind, char* buf, int size) const;

    int32_t m_bIPv4 = 0;
    int32_t m_bIPv6 = 0;
    unsigned char m_aIPv4[IPV4_SIZE] = {};
    unsigned char m_aIPv6[IPV6_SIZE] = {};
};
