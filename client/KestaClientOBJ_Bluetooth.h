// CKestaClientOBJ_Bluetooth: the user-interface side of the Bluetooth
// feature (port 1004): the device setup, pair, unpair and stop commands to
// the engine daemon, the adapter status, the scan and pair results, the link
// key of the paired device in the pair profile, and the re-pair and re-dial
// due times the platform's upkeep reads.
//
// Log area BTHOBJ_DBGLEVEL. The link key and the pair setup are never
// logged. User-interface thread only.
#pragma once

#include "client/ClientDueTime.h"
#include "client/KestaClientOBJ_base.h"

class CKestaProfile_NetSetup;
class CKestaResultOBJ_BTHPair;
class CKestaResultOBJ_BTHScan;

constexpr int KESTA_BTH_STATUS_SIZE = 548;
constexpr int KESTA_BTH_SETUP_SIZE = 520;
constexpr int KESTA_BTH_PAIRSETUP_SIZE = 64;

class CKestaClientOBJ_Bluetooth : public CKestaClientOBJ_base {
public:
    CKestaClientOBJ_Bluetooth();
    ~CKestaClientOBJ_Bluetooth() override;

    int onInitOBJ(const void* init) override;
    int onCleanOBJ() override;
    // 20000, 20500, 20502 and 20503; then the state changes. 0.
    int addDataReport(int port, int type, const void* data, int size) override;

    CStoreOBJ_base* getProfile_Scan() { return m_pScanProf; }
    CStoreOBJ_base* getProfile_Pair() { return m_pPairProf; }
    unsigned char* getSetupPtr_Scan();
    unsigned char* getSetupPtr_Pair();
    CKestaResultOBJ_BTHScan* getScanRetOBJ() { return m_pScanRet; }
    CKestaResultOBJ_BTHPair* getPairRetOBJ() { return m_pPairRet; }
    const unsigned char* getDeviceStatus() const { return m_status; }
    CKestaProfile_NetSetup* getProfile_NetSetup();
    // name and code from the unit identity: 0, -1 without one.
    int getDeviceDefs(char* name, char* code);

    int enableDevice(int flag);
    int isDeviceEnabled() const { return m_bEnabled; }
    int isServiceRunning() const { return m_bServiceRunning; }
    int isDevicePlugged() const { return m_bPlugged; }
    int isDeviceReady();
    int isDevicePaired();
    int isNeedDevSetup();

    // due: null means now.
    int markFlagDevRePair(int flag, const qo_timeval* due);
    int markFlagNetReDial(int flag, const qo_timeval* due);
    int isNeedDevRePair();
    int isNeedNetReDial();
    const qo_timeval& getRePairDue() const { return m_rePair.due; }
    const qo_timeval& getReDialDue() const { return m_reDial.due; }

    int applyScanSelToPairSetting();
    int setupDevice();
    int pairDevice(CWnd* reply, int clearKey);
    int unpairDevice(CWnd* reply);
    int stopPairDevice();
    // Starts or stops the platform's Bluetooth service: nothing here.
    virtual int switchDeviceService();

    static int32_t BTHOBJ_DBGLEVEL;

protected:
    virtual int onDevicePlugChange(int plugged);
    virtual int onDeviceReadyChange(int ready);
    virtual int onDevicePairChange(int paired);

private:
    int sendPairSetup(int type, CWnd* reply);

    CStoreOBJ_base* m_pScanProf = nullptr;
    CStoreOBJ_base* m_pPairProf = nullptr;
    CKestaResultOBJ_BTHScan* m_pScanRet = nullptr;
    CKestaResultOBJ_BTHPair* m_pPairRet = nullptr;
    SClientDueFlag m_rePair;
    SClientDueFlag m_reDial;
    int32_t m_bEnabled = 0;
    int32_t m_bServiceRunning = 0;
    int32_t m_bPlugged = 0;
    unsigned char m_status[KESTA_BTH_STATUS_SIZE] = {};
};
