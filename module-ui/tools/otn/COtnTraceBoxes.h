// The trail trace byte boxes of the OTN overhead pages: the SAPI, DAPI and
// operator ("User") parts of the SM, PM or a TCM level's trace as text, read
// once when the box opens. "Byte Analyzer" (44002) shows the received parts
// ("**" for one not valid), "Byte Generator" (44003) the sent ones; neither
// takes input (the sent traces are edited on the trace identifier page).
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CUint8ArrayParameter;
class CUint8ArrayResult;

class COtnTraceBox : public CMainPage {
public:
    enum { ID_SAPI = 51, ID_DAPI = 52, ID_USER = 53 };
    // The bytes of each part, received and sent alike.
    static constexpr uint32_t kSapiBytes = 15, kDapiBytes = 15, kUserBytes = 32;

    COtnTraceBox(const char* caption, const char* byteName);
    ~COtnTraceBox() override = default;

    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    const char* getByteName() const { return m_pByteName; }

protected:
    const char* m_pByteName;
};

class COtnTraceResultBox : public COtnTraceBox {
public:
    static constexpr int PAGE_ID = 44002;

    COtnTraceResultBox(const char* byteName, CUint8ArrayResult* sapi, CUint8ArrayResult* dapi, CUint8ArrayResult* user);
    int onInitChild() override;

private:
    CUint8ArrayResult* m_pSapi;
    CUint8ArrayResult* m_pDapi;
    CUint8ArrayResult* m_pUser;
};

class COtnTraceParamBox : public COtnTraceBox {
public:
    static constexpr int PAGE_ID = 44003;

    COtnTraceParamBox(const char* byteName, CUint8ArrayParameter* sapi, CUint8ArrayParameter* dapi,
                      CUint8ArrayParameter* user);
    int onInitChild() override;

private:
    CUint8ArrayParameter* m_pSapi;
    CUint8ArrayParameter* m_pDapi;
    CUint8ArrayParameter* m_pUser;
};
