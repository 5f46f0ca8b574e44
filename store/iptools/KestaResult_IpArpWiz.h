// The ARP wizard's result (store type 12103): the setup that ran and a
// table of one record per probed address (reports 20111, added by the test
// tab at the address's place in the range), with, through the IP test
// result base, the port's network status. It has no single report block.
// Stored as "arpreq" and "arpwiz-result" after the environment sections;
// unlike the other IP test results, a record table that does not read
// fails the load, keeping the records read before the fault.
#pragma once

#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_IpTools.h"

#include <memory>

// Most addresses one table takes: a count outside 0 to this leaves no table.
constexpr int KESTA_ARPWIZ_MAX_RECORDS = 65536;

class CKestaResult_IpArpWiz : public CKestaResult_IpTools {
public:
    explicit CKestaResult_IpArpWiz(int port);

    int getStoreType() override;
    stIPC_ARPWIZ_setup* getPtr_Setup() { return &m_setup; }

    // Drops the table; the setup copy zero.
    int onCleanOBJMembers() override;
    // A whole setup block into the setup copy; nothing for null. 0.
    int setResult_meassetup(const void* setup) override;
    int onLoadImpl_meassetup(mxml_node_t* data, const char* name, const char* version) override;
    // -1 without "arpwiz-result", for a result_num outside 0 to 65536, a
    // table that cannot be had or a record that does not read.
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
    // -1 without a node or when an element cannot be made.
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;
    // "ARPWiz Test Result" and "ARPWiz Test Result Content Index"; 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;
    // The "meassetup" and "measresult" sections and their index links; the
    // setup's addresses from the attached status's IPv4 block.
    int onDumpImpl_index_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_index_measresult(FILE* out, const char* anchor) override;
    int onDumpImpl_body_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override;

    // An empty table with room for count addresses: 4 for up to 3, else the
    // next multiple of 4 above count. A count outside 0 to 65536, or memory
    // that cannot be had, leaves no table and capacity 0. 0.
    int resetArpRecords(int count);
    int getArpCapacity() const { return m_iCapacity; }
    // One past the highest record added.
    int getValidArpNum() const { return m_iValid; }
    // Record index below the valid count, else null; valid until the table
    // is reset, cleaned or loaded.
    stIPC_ARPWIZ_record* getArpRecord(int index);
    // The record's 48 bytes into slot index; nothing for null or an index
    // outside the capacity. 0.
    int addArpRecord(int index, const void* record);

private:
    stIPC_ARPWIZ_setup m_setup;
    std::unique_ptr<stIPC_ARPWIZ_record[]> m_pRecords;
    int32_t m_iCapacity = 0;
    int32_t m_iValid = 0;
};

// The management port's: its network status carries the Ethernet port.
class CKestaResult_IpArpWiz_EthComm
    : public CKestaResult_IpOnPort<CKestaResult_IpArpWiz, CKestaResult_NetStat_EthComm> {
public:
    using CKestaResult_IpOnPort::CKestaResult_IpOnPort;
};
