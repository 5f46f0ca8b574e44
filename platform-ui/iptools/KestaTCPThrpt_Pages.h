// The pages of the TCP throughput result tab, each over the port's TCP
// throughput sub-client (borrowed, may be null) and laid out from
// KestaTcpThrptPageRows.def: Status (overall status, mode, addresses, total
// size and speeds), Throughput (transfer times, then speeds or sizes by its
// paging box), Statistics (empty) and Sessions (one server session a page,
// page i showing table slot i). The pages only read the sub-client.
// User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaNetTestClient_tcpthrpt;

class CKestaTCPThrpt_Status : public CTabControl {
public:
    CKestaTCPThrpt_Status(const char* name, CKestaNetTestClient_tcpthrpt* client);
    int onCreateChild() override;
    int onInitChild() override;
    // Rebuilds when the rows of the result's mode are missing or another
    // mode's are there; else rewrites the texts.
    int onMaintain(int arg) override;

protected:
    CKestaNetTestClient_tcpthrpt* const m_pClient;
};

class CKestaTCPThrpt_Throughput : public CTabControl {
public:
    CKestaTCPThrpt_Throughput(const char* name, CKestaNetTestClient_tcpthrpt* client);
    int onCreateChild() override;
    // -1 without a statistics block, the texts unchanged.
    int onInitChild() override;
    int onMaintain(int arg) override;
    int isWithSubHBox() override { return 1; }
    int getSubHBoxInfo(int* current, int* count) override;
    int onSubHBoxChange(int current, int selected) override;
    int getPage() const { return m_iPage; }

protected:
    int m_iPage = 0;  // 0 speeds, 1 sizes
    CKestaNetTestClient_tcpthrpt* const m_pClient;
};

class CKestaTCPThrpt_Statistics : public CTabControl {
public:
    CKestaTCPThrpt_Statistics(const char* name, CKestaNetTestClient_tcpthrpt* client);
    int onCreateChild() override { return 0; }
    int onInitChild() override { return 0; }
    int onMaintain(int) override { return onInitChild(); }

protected:
    CKestaNetTestClient_tcpthrpt* const m_pClient;
};

class CKestaTCPThrpt_SrvSessions : public CTabControl {
public:
    CKestaTCPThrpt_SrvSessions(const char* name, CKestaNetTestClient_tcpthrpt* client);
    int onCreateChild() override;
    // -1 when the page index names no slot of the table.
    int onInitChild() override;
    // Rebuilds when the number of valid sessions (at least 1) differs from
    // the paging box's size.
    int onMaintain(int arg) override;
    int isWithSubHBox() override { return 1; }
    // The count is the valid sessions, at least 1; an index at or above it
    // drops to the last page first.
    int getSubHBoxInfo(int* current, int* count) override;
    int onSubHBoxChange(int current, int selected) override;
    int getPage() const { return m_iPage; }

protected:
    int pageCount();
    int m_iPage = 0;
    CKestaNetTestClient_tcpthrpt* const m_pClient;
};
