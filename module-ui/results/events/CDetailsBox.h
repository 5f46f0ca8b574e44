// CDetailsBox: the "Event Details" popup of one event of the event log:
// four rows of label and value (start, finish, type, and duration, count
// or value) and an OK button, which ends the box with 1. The box owns the
// copy of the event it was made with and shows it as it was at the tap.
#pragma once

#include "gui/framework/CSkinDialog.h"
#include "module-ui/results/events/EventTimes.h"

class CEvent;
class CUint32Result;

class CDetailsBox : public CSkinDialog {
public:
    static constexpr int ROWS = 4;
    static constexpr int ROW_HEIGHT = 30;
    static constexpr int LABEL_WIDTH = 100;
    enum { ID_OK = 1 };

    // Takes the event (deleted with the box).
    CDetailsBox(int port, CEvent* event, CUint32Result* startTime, CWnd* parent);
    ~CDetailsBox() override;

    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // Absolute times after the start-time result's second, and durations,
    // into EVENT_TIME_TEXT bytes.
    void getTime(char* buffer, unsigned int time, size_t size);
    void getTimeExt(char* buffer, unsigned int time, unsigned int frame, size_t size);
    void getDuration(char* buffer, unsigned int duration, size_t size);
    void getDurationExt(char* buffer, unsigned int duration, unsigned int frame, size_t size);

    const CEvent* getEvent() const { return m_pEvent; }
    using CDialog::getShowFlags;
    // What a row showed when the box was painted last.
    const char* getLabel(int row) const { return row >= 0 && row < ROWS ? m_pLabels[row] : ""; }
    const char* getValue(int row) const { return row >= 0 && row < ROWS ? m_szValues[row] : ""; }

private:
    uint32_t startSeconds() const;
    // The four rows' texts of the event.
    void fillRows();

    CEvent* m_pEvent;
    CUint32Result* m_pStartTime;
    int m_nPort;
    const char* m_pLabels[ROWS] = {"", "", "", ""};
    char m_szValues[ROWS][EVENT_TIME_TEXT] = {};
};
