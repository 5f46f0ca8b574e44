// CKestaClientOBJ_LumoBoard: one board of the chassis in its slot, a view
// of its LumoBoardRes taken at initialisation, owning one port-set client
// per port set. The family (LumoBoards.def) differs in board type, power
// and port-set classes. User-interface thread only.
#pragma once

#include "client/KestaClientOBJ_LumoPortSet.h"
#include "client/KestaClientOBJ_base.h"

#include <cstdint>

class CKestaClientOBJ_LumoPanel;

class CKestaClientOBJ_LumoBoard : public CKestaClientOBJ_base {
public:
    CKestaClientOBJ_LumoBoard(CKestaClientOBJ_LumoPanel* panel, int slot);
    ~CKestaClientOBJ_LumoBoard() override;

    // init: the board record (null: none); makes the port-set clients.
    int onInitOBJ(const void* init) override;
    int onCleanOBJ() override;

    // Copies the record's serial (17 bytes, zeros without a record) when
    // serial is given; the base answers 0.
    virtual int getBoardType(void* serial);
    virtual int isBoard_MultiSlots();
    virtual int getBoard_PowerWatt();
    virtual int isBoard_SubAssigned();
    virtual CKestaClientOBJ_LumoPortSet* allocSubOBJ_PortSet(int index);

    int getBoardIndex() const { return m_iSlot; }
    CKestaClientOBJ_LumoPanel* getLumoPanelOBJ() const { return m_pPanel; }
    CKestaClientOBJ_LumoPortSet* getSubOBJ_PortSet(int index) const;
    // The record's count, capped at 4; 0 without a record or below 0.
    int getPortSetNumber() const;
    const char* getBoard_LocStr();
    unsigned char* getBoard_ResPtr() const { return m_pRes; }
    void* getLockPtr() const { return m_pLock; }

    static int32_t LUMOBOARD_DBGLEVEL;

protected:
    CKestaClientOBJ_LumoPanel* m_pPanel;
    int m_iSlot;
    void* m_pLock = nullptr;
    unsigned char* m_pRes = nullptr;
    CKestaClientOBJ_LumoPortSet* m_ppPortSets[64] = {};
    char m_strLoc[128] = {};
};

#define LUMO_BOARD(Name, Answer, Watt, Multi, PS0, PS1)                         \
    class CKestaClientOBJ_LumoBoard_##Name : public CKestaClientOBJ_LumoBoard { \
    public:                                                                     \
        using CKestaClientOBJ_LumoBoard::CKestaClientOBJ_LumoBoard;             \
        int getBoardType(void* serial) override;                                \
        int isBoard_MultiSlots() override;                                      \
        int getBoard_PowerWatt() override;                                      \
        CKestaClientOBJ_LumoPortSet* allocSubOBJ_PortSet(int index) override;   \
    };
#include "client/LumoBoards.def"
#undef LUMO_BOARD
