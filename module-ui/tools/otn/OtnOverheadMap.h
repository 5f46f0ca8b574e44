// The OTN overhead byte map that both overhead pages show: eight sheet rows
// of 44 pixels (a label row over each of the four overhead rows), sixteen
// byte columns of 41 pixels, four colour areas. The layout and the pages'
// bindings are the rows of OtnOverheadLayout.def and OtnOverheadBindings.def.
#pragma once

#include "module-ui/widgets/COverheadSheet.h"

#include <cstddef>

class COverheadBox;
class COverheadRow;

namespace otnmap {

constexpr int ROWS = 4;
constexpr int COLUMNS = 16;
constexpr int SHEET_ROWS = 2 * ROWS;
constexpr int CELL_WIDTH = 41;

enum EPage { kAnalysis, kGeneration };
enum EKind { kResultByte, kResultTrace, kResultFtfl, kParamByte, kParamTrace, kParamFtfl, kParamPsi, kGenerated };
enum ETrace { kNoTrace, kTcm1, kTcm2, kTcm3, kTcm4, kTcm5, kTcm6, kSm, kPm };

// The text of the FTFL label's row entry.
extern const char kFtflLabel[];

struct SField {
    int row, first, last;
    const char* label;  // null: covered by an earlier label; kFtflLabel: the FTFL label
    int span;
    const char* name;
    const char* title;
    int number;  // of the first column, -1 for none
};

struct SBinding {
    EPage page;
    int row, first, last;
    EKind kind;
    ETrace trace;
    int boxPage;
    bool editable;
};

const SField* fields(size_t* count);
const SBinding* bindings(size_t* count);
// The field of a byte (row 1 to 4, column 1 to 16); null outside the map.
const SField* fieldAt(int row, int column);
// The byte's binding on the page: its row of the table, or the page's byte
// cell in `fallback`.
const SBinding& bindingAt(EPage page, int row, int column, SBinding* fallback);
// The byte's number within its field, -1 for none.
int byteNumber(const SField& field, int column);
// Background and text colour of a cell in a sheet row (0 to 7) and column.
gal_pixel background(int sheetRow, int column);
gal_pixel textColour(int sheetRow, int column);

}  // namespace otnmap

// The sheet of either page: builds and owns the map's rows and cells for
// the port, paints the colour areas under the base sheet's grid.
class COtnMapSheet : public COverheadSheet {
public:
    ~COtnMapSheet() override;
    int onPaint(CDC* dc) override;

    // The cell of a sheet row (0 to 7) in slot order; null past the row's cells.
    COverheadBox* getCell(int sheetRow, int slot) const;
    COverheadRow* getRow(int sheetRow) const;
    // The cell of an overhead byte (row 1 to 4, column 1 to 16).
    COverheadBox* getByteCell(int row, int column) const;
    int getPort() const { return m_iPort; }

protected:
    COtnMapSheet(otnmap::EPage page, int port);

private:
    COverheadBox* makeLabel(int sheetRow, const otnmap::SField& field);
    COverheadBox* makeCell(otnmap::EPage page, int row, int column);

    int m_iPort;
    COverheadRow* m_ppRows[otnmap::SHEET_ROWS] = {};
    COverheadBox* m_ppCells[otnmap::SHEET_ROWS][otnmap::COLUMNS] = {};
};
