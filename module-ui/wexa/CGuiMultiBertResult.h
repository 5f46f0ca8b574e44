// The widgets of the multi-BERT results table: the column titles and one
// row per pattern slot (or the total row): the pattern's name, then bit,
// code and framing-bit errors, errored seconds and the elapsed time. A slot
// row under test has light blue cells, the total row light grey ones. The
// name column takes a quarter of the width, the five columns share the rest.
#pragma once

#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiResult.h"

class CEnumParameter;
class CUint32Result;
class CUint64Result;

namespace multibert {
constexpr int COLUMNS = 5;
// The left edge of column i (0 to 5) after a label of `labelWidth`.
int columnLeft(int clientWidth, int labelWidth, int i);
}  // namespace multibert

class CGuiMultiBertResultLabel : public CGuiLabel {
public:
    CGuiMultiBertResultLabel();

    int onPaint(CDC* dc) override;
    int getLabelWidth() override;
};

class CGuiMultiBertResult : public CGuiResult {
public:
    static constexpr int CELL_TEXT = 24;

    // The total row: no pattern and no slot-under-test result.
    CGuiMultiBertResult(unsigned slot, CEnumParameter* pattern, CUint64Result* bits, CUint64Result* codes,
                        CUint64Result* framing, CUint64Result* es, CUint32Result* seconds, CUint32Result* underTest);

    int onPaint(CDC* dc) override;
    int getLabelWidth() override;
    void onPrint() override {}
    void onDraw(CDC* dc) override;

    // The row's name: the pattern's, or "Total".
    const char* name() const;
    // Column i's text (0 to 4), into `out` of CELL_TEXT bytes.
    void cellText(int i, char* out, size_t size) const;
    bool isUnderTest() const;
    bool isTotal() const { return m_pPattern == nullptr; }

private:
    unsigned m_nSlot;
    CEnumParameter* m_pPattern;
    CUint64Result* m_pBits;
    CUint64Result* m_pCodes;
    CUint64Result* m_pFraming;
    CUint64Result* m_pEs;
    CUint32Result* m_pSeconds;
    CUint32Result* m_pUnderTest;
};
