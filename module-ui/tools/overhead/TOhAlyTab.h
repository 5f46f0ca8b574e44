// The overhead page of one port, byte by byte: built as the Overhead
// Analyzer (41201) it shows the received section and path overhead,
// refreshed one row per 30 ms tick; as the Overhead Generator (41202) the
// transmitted overhead settings. Tabs: the SOH map (a channel field at
// STM-4 and STM-16), the POH column and a summary of the decoded bytes. A
// tap on a byte requests its byte box with an ohByteBoxArgs record; the box
// borrows the page's accessor, so the page stays under it on the stack.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>
#include <string>
#include <vector>

class CEdit;
class CTraceAccess;
class CUint8ArrayAccess;
class CUint8Parameter;

struct ohUnitInfo {
    const char* title;
    CUint8ArrayAccess* access;
    int32_t left, top, right, bottom;
    int32_t row;
    int32_t column;
    uint32_t colour;
    uint8_t value;
    bool shown;
};

// Laid out as the frame's byte box block, which the factory reads.
struct ohByteBoxArgs {
    const char* boxTitle;
    const char* byteName;
    CUint8ArrayAccess* access;
    int32_t row;
    int32_t column;
    int32_t channel;
    bool editable;
};

class TOhAlyTab : public CMainPage {
public:
    static constexpr int ANALYZER_PAGE = 41201;
    static constexpr int GENERATOR_PAGE = 41202;
    static constexpr int CHANNEL_EDIT_ID = 551;
    static constexpr int REFRESH_TIMER = 1033;
    static constexpr int TAB_SOH = 0, TAB_POH = 1, TAB_SUMMARY = 2;
    static constexpr int MAX_CHANNELS = 64;

    // One row of the summary as drawn.
    struct SSummaryRow {
        const char* name;
        int height;
        bool alarm;
        std::string value;
        std::string text;
    };

    TOhAlyTab(int port, bool analyser, bool generator);
    ~TOhAlyTab() override;

    int onCreateChild() override;
    int onLeftButtonDown(unsigned int flags, int x, int y) override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int id) override;
    // Forgets the channel edit when the base deletes it with the window's children.
    int onDeleteChild(int deleteAll) override;
    int onTabChangeNotify(int newTab, int index) override;
    int getTopNavigationText(char* buffer, size_t size) override;

    void initSohMap();
    void initPohVec();
    void relaseAllMap();
    void drawSohMap(CDC* dc);
    void drawPohVec(CDC* dc);
    void drawSummary(CDC* dc);
    void drawSummary();
    void updateSohMap(int row);
    void updatePohVec(int index);
    void clearScreen();

    // ---- for the page's owner and its tests ----
    int getPort() const { return m_nPort; }
    bool isAnalyser() const { return m_bAnalyser; }
    bool isGenerator() const { return m_bGenerator; }
    int getChannelCount() const { return m_nChannels; }
    // The zero-based channel the map shows.
    int getChannel() const { return m_nChannel; }
    int getCurrentTab() const { return m_nTab; }
    const ohUnitInfo& getSohInfo(int channel, int row, int column) const { return m_soh[channel][row][column]; }
    const std::vector<ohUnitInfo*>& getPohList() const { return m_poh; }
    CUint8ArrayAccess* getSohAccess() const { return m_pSohAccess; }
    CUint8ArrayAccess* getHpAccess() const { return m_pHpAccess; }
    CUint8ArrayAccess* getLpAccess() const { return m_pLpAccess; }
    CEdit* getChannelEdit() const { return m_pChannelEdit; }
    // The summary's rows now.
    std::vector<SSummaryRow> summaryRows();
    // The text a paint draws in the value field of an SOH cell (updates the
    // record as the paint does).
    const char* sohCellText(ohUnitInfo& info, bool valid, char* hex, size_t size);
    // The box a tap would request: its page (0: none) and its record.
    int boxAt(int x, int y, ohByteBoxArgs* args);

private:
    bool stmColumnShown(int column) const { return !m_bStm0 || column == 0 || column == 3 || column == 6; }
    bool pathRows();
    std::string traceText(CUint8ArrayAccess* access);
    void writeViewChannel(int value);
    void addTrace(CUint8ArrayAccess* access, CTraceAccess* first, CTraceAccess* second);
    void drawCellValue(CDC* dc, ohUnitInfo& info, const char* text);
    struct SCellText {
        ohUnitInfo* info;
        const char* text;
        char hex[3];
    };
    const char* refreshText(ohUnitInfo& info, bool valid, uint8_t byte, char* hex, size_t size);
    void drawCells(SCellText* cells, int count);

    ohUnitInfo m_soh[MAX_CHANNELS][9][9];
    std::vector<ohUnitInfo*> m_poh;
    CEdit* m_pChannelEdit = nullptr;
    CUint8ArrayAccess* m_pSohAccess = nullptr;
    CUint8ArrayAccess* m_pHpAccess = nullptr;
    CUint8ArrayAccess* m_pLpAccess = nullptr;
    uint8_t m_nChannels = 0;
    bool m_bGenerator;
    bool m_bAnalyser;
    bool m_bStm0 = false;
    CUint8Parameter* m_pViewChannel = nullptr;
    int32_t m_nPort;
    std::vector<CTraceAccess*> m_traces;
    int m_nTab = TAB_SOH;
    int m_nChannel = 0;
};
