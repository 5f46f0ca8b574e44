// CGuiObject: the base of every single widget of the module pages: a kit
// child window (a tab control with no items of its own) that shows one
// engine object of its page's port, a caption or a row of widgets. It holds
// what the grids lay out by (title, label width, alignment, label colour,
// height); containers ask IsValid and CanFocus and call updateData to have
// the widget re-read its engine object. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CGuiObject : public CTabControl {
public:
    // Keeps the title pointer: the caller keeps the text alive (a slot of
    // the string table, normally).
    explicit CGuiObject(const char* title);
    // With controls of its own, made from the table when the window is created.
    CGuiObject(const char* title, int count, const _QUOR_CTRLDATA* controls);
    ~CGuiObject() override = default;

    // The port the module interface shows, 0 or 1; the port switch sets it.
    static uint8_t getCurrentPort() { return m_nCurrentPort; }
    static void setCurrentPort(uint8_t port) { m_nCurrentPort = port; }
    // The engine group of every widget's engine call: always 0 (the port is
    // chosen by the engine objects a page binds).
    static uint8_t getGroup() { return m_nGroup; }
    static int getDefaultHeight() { return 27; }

    using CTabControl::getTitle;
    const char* getTitle() const { return m_pTitle; }
    int getHeight() const { return m_nHeight; }
    void setHeight(int height) { m_nHeight = height; }
    void setHAlign(int align) { m_nHAlign = align; }
    void setLabelWidth(int width)
    {
        m_bFixedLabelWidth = true;
        m_nLabelWidth = width;
    }
    void setLabelColour(gal_pixel colour) { m_nLabelColour = colour; }
    gal_pixel getLabelColour() const { return m_nLabelColour; }

    // The title in the label colour (light white unless set), left of the label width.
    int onPaint(CDC* dc) override;

    // ---- the widget's own operations, in slot order ----
    // Whether it is shown now; containers lay out again when this changes.
    virtual bool IsValid() = 0;
    virtual bool CanFocus() = 0;
    // The fixed width when set; else half the client width with a title, 4 without.
    virtual int getLabelWidth();
    virtual bool HasDataChanged() { return false; }
    using CTabControl::createWindow;
    // A visible kit window, no extended style; non-zero on success.
    virtual int createWindow(int x, int y, int width, int height, int id, CWnd* parent);
    // Re-read the bound engine object and redraw when it changed.
    virtual void updateData() = 0;
    virtual void updateResult() {}
    // The widget for a page's text dump: the title, no newline.
    virtual void onPrint();
    // True while a worker thread of the widget's own runs; its page then
    // refuses to close.
    virtual bool isBusy() { return false; }

protected:
    int m_nHAlign = 0;  // DT_LEFT, DT_CENTER or DT_RIGHT
    gal_pixel m_nLabelColour;
    bool m_bFixedLabelWidth = false;
    int m_nLabelWidth = 0;
    const char* m_pTitle;
    int m_nHeight = 27;

private:
    static uint8_t m_nCurrentPort;
    static uint8_t m_nGroup;
};
