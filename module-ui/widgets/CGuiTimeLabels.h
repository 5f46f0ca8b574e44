// The time bars of the result pages: CGuiETResult, the black "ET:" bar of
// the elapsed time; CGuiInfoLabel, the blue bar with the start time, the
// page's title and the elapsed time; CGuiRemainingLabel, the blue bar with
// the start date and time, the time left of a timed measurement and the
// elapsed time. Each part is drawn again only when its value or validity
// differs from what it drew last. A missing result shows as invalid.
#pragma once

#include "module-ui/widgets/CGuiObject.h"

#include <cstddef>
#include <cstdint>

class CBoolParameter;
class CUint32Result;

// "dd/hh:mm:ss" of a number of seconds (days may run past two digits).
void FormatElapsed(char* out, size_t size, const char* prefix, uint32_t seconds);

// What a time part drew last, and whether the engine now differs from it.
struct STimePart {
    bool valid = false;
    uint32_t value = 0;
    bool changed(const CUint32Result* result) const;
    // Takes the result's state as drawn; false while invalid.
    bool take(const CUint32Result* result);
};

class CGuiTimeLabel : public CGuiObject {
public:
    explicit CGuiTimeLabel(const char* title) : CGuiObject(title) {}
    bool IsValid() override { return true; }
    bool CanFocus() override { return false; }
    void updateData() override {}
    void onPrint() override {}
    // ---- the label's own operation ----
    virtual void onDraw(CDC* dc) = 0;

protected:
    // Fills `box` in `back` and draws `text` in light white, one pixel in.
    void drawPart(CDC* dc, RECT box, gal_pixel back, const char* text, unsigned format);
    void redraw(RECT rc);
};

class CGuiETResult : public CGuiTimeLabel {
public:
    explicit CGuiETResult(CUint32Result* elapsed);
    int onPaint(CDC* dc) override;
    void onDraw(CDC* dc) override;
    void updateResult() override;
    const char* getText() const { return m_szElapsed; }

private:
    CUint32Result* m_pElapsed;
    STimePart m_elapsed;
    char m_szElapsed[24] = "";
};

class CGuiInfoLabel : public CGuiTimeLabel {
public:
    CGuiInfoLabel(const char* title, int port);
    int onPaint(CDC* dc) override;
    void onDraw(CDC* dc) override;
    void updateResult() override;
    const char* getStartText() const { return m_szStart; }
    const char* getElapsedText() const { return m_szElapsed; }

private:
    CUint32Result* m_pStart;
    CUint32Result* m_pElapsed;
    STimePart m_elapsed, m_start;
    char m_szStart[40] = "";
    char m_szElapsed[24] = "";
};

class CGuiRemainingLabel : public CGuiTimeLabel {
public:
    explicit CGuiRemainingLabel(int port);
    int onPaint(CDC* dc) override;
    void onDraw(CDC* dc) override;
    void updateResult() override;
    const char* getStartText() const { return m_szStart; }
    const char* getRemainingText() const { return m_szRemaining; }
    const char* getElapsedText() const { return m_szElapsed; }

private:
    bool runTimeValid() const;

    CUint32Result* m_pStart;
    CUint32Result* m_pRemaining;
    CUint32Result* m_pElapsed;
    CBoolParameter* m_pRunTimeValid;
    STimePart m_elapsed, m_remaining, m_start;
    char m_szStart[40] = "";
    char m_szRemaining[24] = "";
    char m_szElapsed[24] = "";
};
