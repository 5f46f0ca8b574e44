// CTribDetailsBox: the "Event Details" popup of one scanned tributary: its
// numbers in the port's naming, its J2 trace and its V5 label's name. The
// box holds its own copy of the record; "OK" asks the main frame to close it.
#pragma once

#include "gui/framework/CSkinDialog.h"

#include <cstddef>
#include <cstdint>

// What a scan recorded for one tributary.
struct tTribResult {
    bool recorded;
    const char* report;
    bool traceValid;
    char trace[65];
    bool labelValid;
    uint8_t label;
};

class CTribDetailsBox : public CSkinDialog {
public:
    static constexpr int ID_OK = 1;

    CTribDetailsBox(int port, tTribResult record, int index, int groups, int tpg);
    ~CTribDetailsBox() override;

    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The texts as painted now: the column titles and numbers (two or three
    // of them in SONET, four in SDH), the trace line and the label line.
    struct STexts {
        int columns;
        const char* titles[4];
        char numbers[4][8];
        char trace[80];
        char label[64];
    };
    void texts(STexts* out) const;

    const tTribResult& getRecord() const { return m_record; }
    int getIndex() const { return m_nIndex; }

private:
    int m_nPort;
    tTribResult m_record;
    int m_nIndex;
    int m_nTpg;
    int m_nGroups;
};

// The name of a V5 signal label (0 to 7) in the naming; "" beyond the table.
const char* tribLabelName(bool sonet, uint8_t label);
