// CToolContainer: the base of every bar that holds a row of tools (the
// frame's top, bottom and application bars, the pages' tool boxes). A tab
// control without tabs used as a container: an optional skin image as its
// background, the rectangle its tools go in, the subclass's tools there, and
// the tools' commands passed on to a chosen object or to the parent.
#pragma once

#include "gui/framework/CTabControl.h"

class CBitMap;

class CToolContainer : public CTabControl {
public:
    // `skin`: background image name, none for null or empty; `target`:
    // receives the tools' commands, null for the parent.
    CToolContainer(const char* caption, CWnd* target, const char* skin);
    ~CToolContainer() override;

    // The skin becomes the background only when created visible.
    int createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle) override;
    int onCreateChild() override;
    int onInitChild() override;
    // Sent on at once with no sender: the receiver sees a null one.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // ---- the container's own operations, in slot order ----
    // Refills the content (-1: all of it); the base has none.
    virtual int resetContent(int id);
    // The client rectangle, stored when rc is given; subclasses narrow it.
    virtual int getToolsRect(RECT* rc);
    // Makes the tools inside the tools rectangle; the base makes none.
    virtual int createTools();

    const RECT& toolsRect() const { return m_rcTools; }
    CBitMap* getSkin() const { return m_pSkin; }

protected:
    RECT m_rcTools{0, 0, 0, 0};

private:
    CBitMap* m_pSkin = nullptr;  // owned
    CWnd* m_pTarget = nullptr;
};
