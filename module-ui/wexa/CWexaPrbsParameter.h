// The edition's pattern lists: one choice joins the automatic flag, the
// in-service ("Live") or out-of-service state and the pattern (receiver,
// prbsList), or the DS1 thru flag and the pattern (transmitter,
// prbsTxList); the editable lists and their read-only twins.
#pragma once

#include "module-ui/widgets/CGeneralListParameter.h"
#include "module-ui/widgets/CGuiResult.h"

class CBoolParameter;
class CEnumParameter;

// The receiver's three settings, as a sheet passes them for its port.
struct SRxPrbsSettings {
    CBoolParameter* automatic;
    CBoolParameter* outOfService;
    CEnumParameter* pattern;
    // The first row whose given values all equal the engine's; 0 for none.
    int current() const;
};

struct STxPrbsSettings {
    CBoolParameter* thru;
    CEnumParameter* pattern;
    int current() const;
};

class CWexaPrbsParameter : public CGeneralListParameter {
public:
    CWexaPrbsParameter(CBoolParameter* automatic, CBoolParameter* outOfService, CEnumParameter* pattern,
                       const char* title, CBoolParameter* condition);

    bool writeValue(int index) override;
    bool Test(int index) override;
    int getListSize() override;
    const char* getItemName(int index) override;
    int getCurrentId() override;

private:
    SRxPrbsSettings m_settings;
};

class CWexaTxPrbsParameter : public CGeneralListParameter {
public:
    CWexaTxPrbsParameter(CBoolParameter* thru, CEnumParameter* pattern, const char* title, CBoolParameter* condition);

    bool writeValue(int index) override;
    bool Test(int index) override;
    int getListSize() override;
    const char* getItemName(int index) override;
    int getCurrentId() override;

private:
    STxPrbsSettings m_settings;
};

// "Auto/" while automatic, then the pattern while out of service, else "Live".
class CWexaPrbsParameterResult : public CGuiResult {
public:
    CWexaPrbsParameterResult(CBoolParameter* automatic, CBoolParameter* outOfService, CEnumParameter* pattern,
                             const char* title, CBoolParameter* condition);

    void onDraw(CDC* dc) override;
    void onPrint() override {}
    int getListSize();
    const char* getItemName(int index);
    int getCurrentId();

private:
    SRxPrbsSettings m_settings;
};

// The current row's text.
class CWexaTxPrbsParameterResult : public CGuiResult {
public:
    CWexaTxPrbsParameterResult(CBoolParameter* thru, CEnumParameter* pattern, const char* title,
                               CBoolParameter* condition);

    void onDraw(CDC* dc) override;
    void onPrint() override;
    int getListSize();
    const char* getItemName(int index);
    int getCurrentId();

private:
    STxPrbsSettings m_settings;
};
