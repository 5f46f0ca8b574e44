#include "gui/framework/CHorizSpinBox.h"

#include "gui/framework/FrameworkLog.h"

CHorizSpinBox::CHorizSpinBox(const char* caption, int size) : CControlWnd(caption, 0, nullptr)
{
    setClassName("vhspinbox");
    m_dwAddData = static_cast<DWORD_PTR>(size < 1 ? 1 : size);
}

CHorizSpinBox::~CHorizSpinBox()
{
    quorlog(CWnd::logLine(-1), "destructing spin box(ptr=%p) ...", static_cast<void*>(this));
}

DWORD CHorizSpinBox::fixCreateStyle(DWORD style)
{
    return style | WS_TABSTOP;
}

void CHorizSpinBox::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CControlWnd::getWndFgColors(normal, active, disabled);
    if (active)
        *active = 0;
}

int CHorizSpinBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    sendCommandToParent(id, code, sender);
    return 0;
}

int CHorizSpinBox::getSize(int* size)
{
    if (size)
        *size = 0;
    return queryInt(VHSM_GETSIZE, size, true);
}

int CHorizSpinBox::setSize(int size)
{
    if (size < 1 || sendWndMessage(this, VHSM_SETSIZE, static_cast<WPARAM>(size), 0) != 0)
        return -1;
    invalidateRect(nullptr, 1, 0);
    return 0;
}

int CHorizSpinBox::getCurIndex(int* index)
{
    if (index)
        *index = -1;
    return queryInt(VHSM_GETACTIVE, index, true);
}

int CHorizSpinBox::getSelIndex(int* index)
{
    if (index)
        *index = -1;
    return queryInt(VHSM_GETSELECT, index, true);
}

int CHorizSpinBox::setCurIndex(int index)
{
    if (sendWndMessage(this, VHSM_SETACTIVE, static_cast<WPARAM>(index), 0) != 0)
        return -1;
    invalidateRect(nullptr, 1, 0);
    return 0;
}
