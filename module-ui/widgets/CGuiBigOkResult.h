// CGuiBigOkResult: the verdict bar of a port: "Port 1: No errors - OK" on
// green, "... Errors detected/(HISTORY)" on yellow, "... Errors" on red, or
// "... N/A" on white while nothing can be judged. Pages register items,
// arrays of (current state, count) pairs ended by a null current result;
// the bar shows the worst verdict of them all once the port's measurement
// has started, "N/A" before. It keeps pointers only: the page frees its
// arrays after removing them. The lists are guarded by the bar's lock; the
// results are read without one.
#pragma once

#include "engine/core/Thread.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdint>
#include <vector>

class CBoolResult;
class CUint32Result;
class CUint64Result;

struct sSummaryAlarmResult {
    CBoolResult* pCur;    // null ends the item
    CUint32Result* pCnt;  // seconds with the alarm in the measurement
};

struct sSummaryErrorResult {
    CBoolResult* pCur;    // errors in the current second; null ends the item
    CUint64Result* pCnt;  // the measurement's error count
};

class CGuiBigOkResult : public CGuiObject {
public:
    enum { STATE_ERRORS = 0, STATE_HISTORY = 1, STATE_OK = 2, STATE_NONE = 3 };
    static constexpr int TEXT_SIZE = 100;

    CGuiBigOkResult(int port, const char* title);
    ~CGuiBigOkResult() override;

    void AddResult(sSummaryAlarmResult* item);
    void AddResult(sSummaryErrorResult* item);
    // Removes every registration of the item.
    void RemoveResult(sSummaryAlarmResult* item);
    void RemoveResult(sSummaryErrorResult* item);

    int IsOk();
    int IsOk(const sSummaryAlarmResult* item);
    int IsOk(const sSummaryErrorResult* item);

    int getState() const { return m_nState; }
    int getPort() const { return m_nPort; }
    // The text the bar showed last.
    const char* getText() const { return m_szText; }

    int onPaint(CDC* dc) override;
    bool IsValid() override { return true; }
    bool CanFocus() override { return false; }
    void updateData() override {}
    void updateResult() override;

protected:
    std::vector<sSummaryAlarmResult*> m_alarms;
    std::vector<sSummaryErrorResult*> m_errors;
    COSMutex m_lock;
    int m_nState = STATE_NONE;
    int m_nPort;
    char m_szText[TEXT_SIZE] = "";
};
