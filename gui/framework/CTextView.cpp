/*
 * Fills the creation record that the text view control receives through m_dwAddData, and frees it
 * with the object. The record holds the bitmap and a heap copy of the page format, so the
 * destructor releases those two before the record itself.
 */
#include "gui/framework/CTextView.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/CStatic.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/CtrlSpinBox.h"
#include "gui/scheme/UIScheme.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

CTextView::CTextView(const char* caption, const char* imageName) : CControlWnd(caption)
{
    quorlog(5, "start ...");
    setClassName("quortextview");
    if (imageName && *imageName)
        std::snprintf(m_szImageName, sizeof m_szImageName, "%s", imageName);
    m_pCreateData = static_cast<QUORTEXTVIEW_CREATEDATA*>(std::calloc(1, sizeof(QUORTEXTVIEW_CREATEDATA)));
    // If the allocation failed, no image is loaded and the control gets 0 as its creation data.
    if (m_pCreateData) {
        m_pCreateData->image = loadImage(m_szImageName);
        m_pCreateData->margin = 5;
        // A heap copy and not the bare literal, because the destructor passes this pointer to
        // free.
        m_pCreateData->spinCaption = strdup("Page %d of %d");
        m_pCreateData->spinStyle = VHSS_INDEXCOUNT;
        m_pCreateData->spinWidth = 200;
        m_pCreateData->spinHeight = g_stUIScheme.textViewHBoxHeight;
    }
    m_dwAddData = reinterpret_cast<DWORD_PTR>(m_pCreateData);
    quorlog(5, "done!");
}

CTextView::~CTextView()
{
    if (m_pCreateData) {
        CBitMap::UnloadBitMap(m_pCreateData->image);
        std::free(const_cast<char*>(m_pCreateData->spinCaption));
        std::free(m_pCreateData);
    }
    m_pCreateData = nullptr;
    m_dwAddData = 0;
}

DWORD CTextView::fixCreateStyle(DWORD style)
{
    // The clickable bit is borrowed from CStatic, so a change of its value there also changes
    // which text views take part in focus movement.
    return style & CStatic::STATIC_CLICKABLE ? style | WS_TABSTOP : style;
}

int CTextView::setCaption(const char* text)
{
    return updateCaption(text, false);
}
