// CApsDetailsBox: the "Event Details" popup of one captured K1/K2 pair:
// the two bytes in binary, K1's request and channel, K2's channel and
// architecture, decoded linear or ring by the port's setting at each paint.
// "OK" asks the main frame to close it. The box owns the event copy.
#pragma once

#include "gui/framework/CSkinDialog.h"

class CEvent;

class CApsDetailsBox : public CSkinDialog {
public:
    static constexpr int ID_OK = 1;
    static constexpr int ROW_HEIGHT = 20;
    static constexpr int LABEL_WIDTH = 60;

    // Takes the copy (a K1/K2 value event).
    CApsDetailsBox(int port, CEvent* event);
    ~CApsDetailsBox() override;

    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // Label and value of each of the seven rows, as painted now.
    struct SRow {
        const char* label;
        char value[40];
        char byte[4];  // "K1", "K2" or ""
    };
    void rows(SRow (&out)[7]) const;

    const CEvent* getEvent() const { return m_pEvent; }

private:
    int m_nPort;
    CEvent* m_pEvent;
};
