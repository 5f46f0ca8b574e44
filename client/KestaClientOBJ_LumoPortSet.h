// CKestaClientOBJ_LumoPortSet: one port set of a chassis board, a live view
// of its LumoPortSetRes in the panel segment: the application assigned to
// it, the test's status, start and elapsed time and rate, its health-check
// counter. The text getters write into the object's own buffers; a caller
// copies a text before the next call of the same getter.
//
// The segment is written by the chassis program and the applications at
// the same time; fields are read without a lock (a word may be read while
// it changes). User-interface thread only.
#pragma once

#include "client/KestaClientOBJ_base.h"

#include <cstdint>

class CKestaClientOBJ_LumoBoard;

class CKestaClientOBJ_LumoPortSet : public CKestaClientOBJ_base {
public:
    CKestaClientOBJ_LumoPortSet(CKestaClientOBJ_LumoBoard* board, int index);

    // init: the port-set record (null: none).
    int onInitOBJ(const void* init) override;

    int getAppIndex(int* index);
    int setAppIndex(int index);
    int getPortSetIndex() const { return m_iIndex; }
    CKestaClientOBJ_LumoBoard* getLumoBoardOBJ() const { return m_pBoard; }
    unsigned char* getPortSet_ResPtr() const { return m_pRes; }
    void* getLockPtr() const { return m_pLock; }
    const char* getPortSet_LocStr();
    const char* getPortSet_RateStr();
    int getPortSet_StatType();
    const char* getPortSet_StatStr();
    const char* getPortSet_StatSTStr();
    const char* getPortSet_StatETStr();
    // The health-check counter; the reset-cause word follows it.
    unsigned char* getPortSet_HealthCheckPtr();
    int setResetCause(int cause);
    // Adds one to the health-check counter (unsigned, wrapping); -1 without
    // a record.
    int addHealthCheck();

    static int32_t LUMOPORTSET_DBGLEVEL;

private:
    CKestaClientOBJ_LumoBoard* m_pBoard;
    int m_iIndex;
    void* m_pLock = nullptr;
    unsigned char* m_pRes = nullptr;
    char m_strLoc[128] = {};
    char m_strRate[128] = {};
    char m_strStat[256] = {};
    char m_strST[128] = {};
    char m_strET[128] = {};
};

// The port sets of the board family: their class tells the pages which
// picture to draw.
#define LUMO_PORTSET_CLASS(Name)                                                    \
    class CKestaClientOBJ_LumoPortSet_##Name : public CKestaClientOBJ_LumoPortSet { \
    public:                                                                         \
        using CKestaClientOBJ_LumoPortSet::CKestaClientOBJ_LumoPortSet;             \
    };
LUMO_PORTSET_CLASS(40g)
LUMO_PORTSET_CLASS(100ge)
LUMO_PORTSET_CLASS(10g1)
LUMO_PORTSET_CLASS(10g2)
LUMO_PORTSET_CLASS(2g51)
LUMO_PORTSET_CLASS(2g52)
LUMO_PORTSET_CLASS(1ge1)
LUMO_PORTSET_CLASS(1ge2)
LUMO_PORTSET_CLASS(16g)
LUMO_PORTSET_CLASS(combo)
LUMO_PORTSET_CLASS(osa)
#undef LUMO_PORTSET_CLASS
