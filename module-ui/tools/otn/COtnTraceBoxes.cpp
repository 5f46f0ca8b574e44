/*
 * Copies the three parts of a trace into captions when a box initialises its children. The two
 * boxes differ in their source: received results, which can be invalid, or sent parameters, which
 * are read as a block. Both use a zero-filled local buffer one byte longer than the longest part,
 * so the text always has an end.
 */
#include "module-ui/tools/otn/COtnTraceBoxes.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/tools/otn/OtnByteBoxFrame.h"
#include "module-ui/widgets/CGuiObject.h"

#include <algorithm>

namespace {

// Room for the longest part and its end.
constexpr uint32_t kTextSize = COtnTraceBox::kUserBytes + 1;

// The received part's n bytes as they are, ended after them (a zero byte
// ends it early); "**" while the part is not valid.
void showReceived(CMainPage* box, int id, const CUint8ArrayResult* part, uint32_t n)
{
    // Taken once, so the validity, the size and the bytes all belong to the same group.
    const uint8_t group = CGuiObject::getGroup();
    if (!part || !part->IsValid(group)) {
        box->setChildCaption(id, "**");
        return;
    }
    // The zeros end the text after the last byte copied: 15 SAPI bytes leave text[15] as the end,
    // 32 user bytes leave text[32]. So n must not exceed kUserBytes.
    char text[kTextSize] = {};
    // A result shorter than n gives a shorter text instead of a read past its end.
    const uint32_t size = std::min(n, part->getSize(group));
    for (uint32_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(part->Read(i, group));
    box->setChildCaption(id, text);
}

// A null part gives an empty caption here, not "**", because the buffer stays all zero. A zero
// byte among the sent ones ends the caption early.
void showSent(CMainPage* box, int id, const CUint8ArrayParameter* part, uint32_t n)
{
    uint8_t bytes[kTextSize] = {};
    if (part)
        part->Read(bytes, std::min(n, part->getElementCount()), CGuiObject::getGroup());
    box->setChildCaption(id, reinterpret_cast<const char*>(bytes));
}

}  // namespace

COtnTraceBox::COtnTraceBox(const char* caption, const char* byteName)
    : CMainPage(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pByteName(byteName)
{
}

int COtnTraceBox::onCreateChild()
{
    return otnbox::createControls(this, otnbox::kTrace, m_pByteName, false);
}

int COtnTraceBox::onPaint(CDC* dc)
{
    otnbox::paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

COtnTraceResultBox::COtnTraceResultBox(const char* byteName, CUint8ArrayResult* sapi, CUint8ArrayResult* dapi,
                                       CUint8ArrayResult* user)
    : COtnTraceBox("Byte Analyzer", byteName), m_pSapi(sapi), m_pDapi(dapi), m_pUser(user)
{
}

int COtnTraceResultBox::onInitChild()
{
    showReceived(this, ID_SAPI, m_pSapi, kSapiBytes);
    showReceived(this, ID_DAPI, m_pDapi, kDapiBytes);
    showReceived(this, ID_USER, m_pUser, kUserBytes);
    return COtnTraceBox::onInitChild();
}

COtnTraceParamBox::COtnTraceParamBox(const char* byteName, CUint8ArrayParameter* sapi, CUint8ArrayParameter* dapi,
                                     CUint8ArrayParameter* user)
    : COtnTraceBox("Byte Generator", byteName), m_pSapi(sapi), m_pDapi(dapi), m_pUser(user)
{
}

int COtnTraceParamBox::onInitChild()
{
    showSent(this, ID_SAPI, m_pSapi, kSapiBytes);
    showSent(this, ID_DAPI, m_pDapi, kDapiBytes);
    showSent(this, ID_USER, m_pUser, kUserBytes);
    return COtnTraceBox::onInitChild();
}
