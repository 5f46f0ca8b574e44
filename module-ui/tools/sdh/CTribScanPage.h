// CTribScanPage: the Tributary Scan page of one port. Start steps the
// receiver's channel selection through every TU-12 or TU-11 (SONET VT-2 or
// VT-1.5) of the received signal, one every 3 to 5.5 s on timer 1033, and
// records for each the first condition that holds (or "OK"), its J2 trace
// and its V5 label; nine tributaries a page behind a "Page %d of %d"
// selector. A tap on a recorded row opens its details box. At the end, on
// Stop, on a refused re-tuning and when the page goes while it runs, the
// selection held before Start is written back. The table lives in the page,
// so a scan allocates nothing.
#pragma once

#include "module-ui/tools/sdh/CTribDetailsBox.h"
#include "module-ui/widgets/CConfigPage.h"

#include <cstdint>

class CHorizSpinBox;

class CTribScanPage : public CConfigPage {
public:
    static constexpr int ID_START = 101;
    static constexpr int ID_STOP = 102;
    static constexpr int ID_SPIN = 45634;
    static constexpr int TIMER_ID = 1033;
    static constexpr int PERIOD = 50;
    static constexpr int ROWS = 9;
    static constexpr int DETAILS_ID = 32426;
    static constexpr int DETAILS_FLAGS = 0x3020;
    static constexpr int RECORDS = 5376;

    CTribScanPage(int port, bool tu12, bool au3);
    ~CTribScanPage() override;

    int onCreateChild() override;
    int destroyWindow(int flag) override;
    // Forgets the selector when the base deletes it with the window's children.
    int onDeleteChild(int deleteAll) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int id) override;
    int onLeftButtonDown(unsigned int flags, int x, int y) override;
    int onPaint(CDC* dc) override;

    // One scan step (timer 1033).
    void updateResult();

    // ---- for the page's owner and its tests ----
    int getPort() const { return m_nPort; }
    bool isTu12() const { return m_bTu12; }
    bool isAu3() const { return m_bAu3; }
    bool isRunning() const { return m_bRunning; }
    int getTributaryCount() const { return m_nChannels * m_nGroups * 7 * m_nTpg; }
    int getPageCount() const { return (getTributaryCount() - 1) / ROWS + 1; }
    int getGroups() const { return m_nGroups; }
    int getTributariesPerGroup() const { return m_nTpg; }
    int getTickCount() const { return m_nTicks; }
    // The index the scan is on.
    int currentIndex() const;
    const tTribResult& getRecord(int index) const { return m_results[index]; }
    CHorizSpinBox* getSpinBox() const { return m_pSpin; }
    // The page shown, 0 without a selector.
    int shownPage();
    // The text of a row's tributary number.
    void numberText(int index, char* out, size_t size) const;

private:
    void start();
    void stop();
    void check(int index);
    void record(int index);
    void incTrib();
    bool select(int channel, int tug3, int tug2, int tu);
    void writeBack();
    void postStop();
    void showButtons();
    void repaintRow(int index);

    bool m_bRunning = false;
    // STS, STM-N channel, TUG-3 (or AU-3), TUG-2, TU.
    uint8_t m_saved[5] = {1, 1, 1, 1, 1};
    uint8_t m_pos[5] = {1, 1, 1, 1, 1};
    uint8_t m_nTicks = 0;
    uint8_t m_nChannels = 1;
    uint8_t m_nStsLimit = 1;
    int m_nPort;
    bool m_bTu12;
    bool m_bAu3;
    uint8_t m_nTpg;
    uint8_t m_nGroups;
    bool m_bWriteBackRefused = false;
    // Stop is posted: no step until it is handled.
    bool m_bStopPosted = false;
    tTribResult m_results[RECORDS];
    CHorizSpinBox* m_pSpin = nullptr;
};
