// The SONET rate and interface widgets: one choice of sonetRateList sets
// rate and port type of receiver and transmitter together, on a thread of
// its own behind the please-wait box; the read-only rate name and the
// interface ("Electrical" or the optical module's wavelength).
#pragma once

#include "module-ui/widgets/CGeneralListParameter.h"
#include "module-ui/widgets/CGuiResult.h"

class CEnumParameter;
class CUint16Result;

class CSonetRateParameter : public CProgressGeneralListParameter {
public:
    CSonetRateParameter(CEnumParameter* rxRate, CEnumParameter* txRate, CEnumParameter* rxPortType,
                        CEnumParameter* txPortType, const char* title, CBoolParameter* condition);
    // Joins the write: it runs this class's writeValue.
    ~CSonetRateParameter() override;

    // Writes unless the receiver already has the row's rate and port type
    // (the current row index alone is not enough: an electrical STS-12
    // shows as row 0 and is no STS-1).
    bool writeValue(int index) override;
    bool Test(int index) override;
    int getListSize() override;
    const char* getItemName(int index) override;
    int getCurrentId() override;

protected:
    bool isCurrent(int index) override;

private:
    bool putRow(int index, bool trial);

    CEnumParameter* m_pRxRate;
    CEnumParameter* m_pTxRate;
    CEnumParameter* m_pRxPortType;
    CEnumParameter* m_pTxPortType;
};

class CSonetRateResult : public CGuiResult {
public:
    CSonetRateResult(CEnumParameter* rate, CEnumParameter* portType, const char* title, CBoolParameter* condition);

    void onDraw(CDC* dc) override;
    void onPrint() override;

private:
    // The matching row's text; empty when none matches.
    const char* rateName() const;

    CEnumParameter* m_pRate;
    CEnumParameter* m_pPortType;
};

class CSonetInterfaceResult : public CGuiResult {
public:
    CSonetInterfaceResult(CEnumParameter* portType, CUint16Result* wavelength, const char* title,
                          CBoolParameter* condition);

    void onDraw(CDC* dc) override;
    void onPrint() override;

private:
    // "Electrical", "<n>nm" or "*".
    void format(char* text, size_t size) const;

    CEnumParameter* m_pPortType;
    CUint16Result* m_pWavelength;
};
