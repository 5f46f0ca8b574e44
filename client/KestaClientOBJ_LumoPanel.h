// CKestaClientOBJ_LumoPanel: the chassis panel as the chassis program keeps
// it in its segment (LumoPanelRes): one board client per occupied slot,
// made at initialisation, and the copies of the engine daemon's panel and
// board reports (20080, 20081). Without the segment there are no boards,
// and every lookup answers null, 0 or -1.
//
// Log area LUMOPANEL_DBGLEVEL (the board and port-set areas are read here
// too). User-interface thread only; see the port-set client for the
// segment's fields.
#pragma once

#include "client/KestaClientOBJ_LumoBoard.h"
#include "client/KestaClientOBJ_base.h"

#include <cstdint>

class CKestaClientOBJ_LumoPanel : public CKestaClientOBJ_base {
public:
    CKestaClientOBJ_LumoPanel();
    ~CKestaClientOBJ_LumoPanel() override;

    int addDataReport(int port, int type, const void* data, int size) override;
    int onInitOBJ(const void* init) override;
    int onCleanOBJ() override;

    virtual void* attachPanelRes();
    virtual void detachPanelRes(void* resource);
    virtual int onInitPanelRes();
    virtual CKestaClientOBJ_LumoBoard* allocSubOBJ_Board(int type, int slot);

    int recreateSubOBJ_Board(int slot);
    int getBoardNumber() const { return 6; }
    CKestaClientOBJ_LumoBoard* getSubOBJ_Board(int slot) const;
    CKestaClientOBJ_LumoPortSet* getSubOBJ_PortSet(int slot, int index) const;
    int isWithBoard(int slot, int* type = nullptr) const;
    int isPanelResValid() const;
    // serial gets 17 bytes.
    int isBoardResValid(int slot, int* type, char* serial) const;
    int setBoardResValid(int flag, int slot);
    void* getLockPtr_Panel() const;
    void* getLockPtr_Board(int slot) const;
    void* getLockPtr_PortSet(int slot, int index) const;
    CKestaClientOBJ_LumoBoard* findSubOBJ_Board(const char* serial) const;
    CKestaClientOBJ_LumoPortSet* findSubOBJ_PortSet(int appIndex, CKestaClientOBJ_LumoPortSet* previous) const;
    int findModIndex(const char* location, int* slot, int* index) const;
    unsigned char* getPanelRes() const { return m_pRes; }

    static int32_t LUMOPANEL_DBGLEVEL;

private:
    unsigned char* m_pRes = nullptr;
    CKestaClientOBJ_LumoBoard* m_ppBoards[64] = {};
};

// The panel client the root client made, or null.
CKestaClientOBJ_LumoPanel* lumo_panel_client();
