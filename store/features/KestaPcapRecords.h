// The packet-capture records of a network port (any port of 1 or more): the
// capture setup, and the capture result with a copy of the setup, the
// capture client's last report, the name and files folder of a save, and
// the packet index the capture client grows as reports come. Their stored
// forms are in KestaPcapXml.h.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/KestaStore_Result.h"
#include "store/features/KestaFeatureStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int KESTA_PCAP_STATUS_SIZE = stIPC_pcap_result::kSize;
constexpr int KESTA_PCAP_NODE_ENTRIES = 100;

// The packet index: node n holds the cells 100 n to 100 n + 99, newest node
// first. It never leaves the process.
struct stKesta_PCapEntry {
    int32_t pktNum;
    int32_t filePos;
};
struct stPCapNodes_node {
    int32_t num;
    stPCapNodes_node* next;  // the older node
    stKesta_PCapEntry entries[KESTA_PCAP_NODE_ENTRIES];
};
struct stPCapNodes_head {
    int32_t total;  // packets captured
    stPCapNodes_node* newest;
};

// The setup is stored as the element "pcapsetup" of a document of that
// type, version "1.0".
class CKestaProfile_PCap : public CKestaFeatureStore<CKestaStore_Profile, 10111, stIPC_pcap_setup> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;

    int isMxmlStore() override { return 1; }
    int onRegOBJMembers() override { return 0; }
    // The "Default" setup; 0.
    int onInitImpl() override;
    // -1 (steps 1 to 3 no data, type or version, 11 and 12 another type or
    // version, 21 no element), the record unchanged.
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // -1 without data or when the element cannot be written.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
    int getDocIndexTitle(char* out) override;
    int onDumpImpl_body(FILE* out, const char* anchor) override;
};

// getStoreBuffPtr is the result record. A save stores the setup copy and
// the record, and the capture the record names as "files/<name>.pcap" in
// the result's folder; the stored capture goes with its record when the
// record is deleted or renamed, and beside its report.
class CKestaResult_PCap : public CKestaFeatureResult<CKestaStore_Result, 12503, stIPC_pcap_setup, stIPC_pcap_result> {
public:
    using CKestaFeatureResult::CKestaFeatureResult;
    ~CKestaResult_PCap() override;

    int isMxmlStore() override { return 1; }
    // Also forgets the name of the last save.
    int onCleanOBJMembers() override;
    // Keeps the name and composes the files folder; 0.
    int onSaveBegin(const char* name) override;
    // Compose the files folder; the stored capture is moved only once the
    // record was (onStoreEV_deleted, onStoreEV_renamed). 0.
    int onDeleteEnd(const char* name) override;
    int onRenameEnd(const char* oldName, const char* newName) override;
    int onStoreEV_deleted(const char* name) override;
    int onStoreEV_renamed(const char* oldName, const char* newName) override;
    // 0 whatever the document holds.
    int onLoadImpl_meassetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_measresult(mxml_node_t* data, const char* name, const char* version) override;
    // -1 when the element cannot be written.
    int onSaveImpl_meassetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_measresult(mxml_node_t* data, const char* name) override;
    int getDocIndexTitle(char* out) override;
    int onDumpImpl_index_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_index_measresult(FILE* out, const char* anchor) override;
    int onDumpImpl_body_meassetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override;

    // Changes nothing here. 0.
    int cleanTestResult();
    stPCapNodes_head* getPCapNodes_head() { return m_pHead; }
    // Counts the indexes made: a new one numbers its packets from 1 again.
    uint32_t getPCapNodes_generation() const { return m_uGeneration; }
    // Frees the index; with create a new head with one zeroed node 0. The
    // head, null when there is none (or it cannot be made).
    stPCapNodes_head* pcapNodes_init(int create);
    // Zeroed nodes from the newest number + 1 up to number, each in front
    // (the index made first when there is none); the head, null when a node
    // cannot be made.
    stPCapNodes_head* pcapNodes_add(int number);

private:
    void freeNodes();
    // The files folder into m_szFilesDir; false, with it empty, when it
    // cannot be composed or does not fit.
    bool composeFilesDir();
    // "<files folder>/<name>.pcap"; false for a name that is no stored name
    // or a path that does not fit.
    bool capturePath(const char* name, char* out, size_t size);

    stPCapNodes_head* m_pHead = nullptr;
    uint32_t m_uGeneration = 0;
    char m_szStoreName[64] = {};
    char m_szFilesDir[128] = {};
};
