// The byte box of G1, the high-order (or VC-3) path status (page 41909):
// the REI count, the RDI bits and the spare bit.
#pragma once

#include "gui/framework/CMainPage.h"

#include <memory>

class CUint8ArrayAccess;
namespace ohbox {
class COhBoxFrame;
class CBoxBody;
}  // namespace ohbox

class CG1MsgBox : public CMainPage {
public:
    static constexpr int PAGE_ID = 41909;
    enum { ID_HEX = 51, ID_REI = 52, ID_RDI = 53, ID_SPARE = 54 };

    CG1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
              int channel, bool editable);
    ~CG1MsgBox() override;

    int onCreateChild() override;
    int onInitChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int id) override;

    ohbox::COhBoxFrame& frame();

private:
    std::unique_ptr<ohbox::CBoxBody> m_pBody;
};
