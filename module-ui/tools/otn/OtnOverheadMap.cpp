#include "module-ui/tools/otn/OtnOverheadMap.h"

#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/tcm/TcmLevels.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "gui/framework/CDC.h"
#include "module-ui/tools/otn/COtnOverheadBoxes.h"
#include "module-ui/widgets/COverheadRow.h"
#include "module-ui/widgets/DeleteSlots.h"

namespace otnmap {

const char kFtflLabel[] = "FTFL";

namespace {

#define FTFL_LABEL kFtflLabel
const SField kFields[] = {
#define OTN_FIELD(Row, First, Last, Label, Span, Name, Title, Number) \
    {Row, First, Last, Label, Span, Name, Title, Number},
#include "module-ui/tools/otn/OtnOverheadLayout.def"
#undef OTN_FIELD
};
#undef FTFL_LABEL

const SBinding kBindings[] = {
#define OTN_BIND(Page, Row, First, Last, Kind, Trace, BoxPage, Editable) \
    {Page, Row, First, Last, Kind, Trace, BoxPage, Editable},
#include "module-ui/tools/otn/OtnOverheadBindings.def"
#undef OTN_BIND
};

}  // namespace

const SField* fields(size_t* count)
{
    if (count)
        *count = sizeof kFields / sizeof kFields[0];
    return kFields;
}

const SBinding* bindings(size_t* count)
{
    if (count)
        *count = sizeof kBindings / sizeof kBindings[0];
    return kBindings;
}

const SField* fieldAt(int row, int column)
{
    for (const SField& f : kFields)
        if (f.row == row && f.first <= column && column <= f.last)
            return &f;
    return nullptr;
}

const SBinding& bindingAt(EPage page, int row, int column, SBinding* fallback)
{
    for (const SBinding& b : kBindings)
        if (b.page == page && b.row == row && b.first <= column && column <= b.last)
            return b;
    *fallback = page == kAnalysis ? SBinding{page, row, column, column, kResultByte, kNoTrace, 44000, false}
                                  : SBinding{page, row, column, column, kParamByte, kNoTrace, 44001, true};
    return *fallback;
}

int byteNumber(const SField& field, int column)
{
    return field.number < 0 ? -1 : field.number + column - field.first;
}

gal_pixel background(int sheetRow, int column)
{
    if (column >= 15)
        return PIXEL_blue;
    if (sheetRow <= 1)
        return column <= 7 ? PIXEL_yellow : PIXEL_green;
    return PIXEL_cyan;
}

gal_pixel textColour(int sheetRow, int column)
{
    if (column >= 15 || (sheetRow <= 1 && column >= 8))
        return PIXEL_lightwhite;
    return PIXEL_black;
}

}  // namespace otnmap

using namespace otnmap;

COtnMapSheet::COtnMapSheet(EPage page, int port) : COverheadSheet(page == kAnalysis), m_iPort(port == 1 ? 1 : 0)
{
    size_t count = 0;
    const SField* all = fields(&count);
    for (int row = 1; row <= ROWS; ++row) {
        const int labelRow = 2 * (row - 1), dataRow = labelRow + 1;
        int labels = 0;
        for (size_t i = 0; i < count; ++i)
            if (all[i].row == row && all[i].span > 0)
                m_ppCells[labelRow][labels++] = makeLabel(labelRow, all[i]);
        for (int column = 1; column <= COLUMNS; ++column)
            m_ppCells[dataRow][column - 1] = makeCell(page, row, column);
        m_ppRows[labelRow] = new COverheadRow(false);
        m_ppRows[labelRow]->SetBoxes(m_ppCells[labelRow], labels);
        m_ppRows[dataRow] = new COverheadRow(true);
        m_ppRows[dataRow]->SetBoxes(m_ppCells[dataRow], COLUMNS);
    }
    SetRows(m_ppRows, SHEET_ROWS);
}

COtnMapSheet::~COtnMapSheet()
{
    // The rows and cells go after the window, which paints through them.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    for (int r = 0; r < SHEET_ROWS; ++r) {
        deleteSlots(m_ppCells[r]);
        delete m_ppRows[r];
        m_ppRows[r] = nullptr;
    }
}

COverheadBox* COtnMapSheet::makeLabel(int sheetRow, const SField& field)
{
    const gal_pixel bg = background(sheetRow, field.first), fg = textColour(sheetRow, field.first);
    if (field.label == kFtflLabel)
        return new COverheadBoxLabelFtfl(bg, fg, CELL_WIDTH * field.span);
    return new COverheadBoxLabel(field.label, bg, fg, CELL_WIDTH * field.span);
}

COverheadBox* COtnMapSheet::makeCell(EPage page, int row, int column)
{
    const SField* field = fieldAt(row, column);
    if (!field)
        return nullptr;
    SBinding fallback{};
    const SBinding& b = bindingAt(page, row, column, &fallback);
    const int p = m_iPort, sheetRow = 2 * row - 1;
    const gal_pixel bg = background(sheetRow, column), fg = textColour(sheetRow, column);
    const char* name = field->name;
    const char* title = field->title;
    const int number = byteNumber(*field, column);
    const uint32_t index = static_cast<uint32_t>(COLUMNS * (row - 1) + column - 1);
    // The TCM results are one array of all levels; the parameters one row per port.
    const int level = b.trace >= kTcm1 && b.trace <= kTcm6 ? b.trace - kTcm1 : 0;
    const int tcm = kOtnTcmLevels * p + level;
    switch (b.kind) {
    case kResultByte:
        if (b.boxPage == COverheadBox::PAGE_RESULT)
            return new COverheadBoxResultMultiArray(name, title, bg, fg, ppResultOtnOh[p], index, number, b.boxPage,
                                                    CELL_WIDTH);
        return new COverheadBoxResultOtnByte(name, title, bg, fg, ppResultOtnOh[p], index, number, b.boxPage,
                                             CELL_WIDTH);
    case kParamByte:
        if (b.boxPage == COverheadBox::PAGE_PARAMETER)
            return new COverheadBoxParameterMultiArray(name, title, bg, fg, ppParamTxOtnOh[p], row - 1, column - 1,
                                                       number, b.editable, b.boxPage, CELL_WIDTH);
        return new COverheadBoxParameterOtnByte(name, title, bg, fg, ppParamTxOtnOh[p], row - 1, column - 1, number,
                                                b.editable, b.boxPage, CELL_WIDTH);
    case kResultTrace:
        if (b.trace == kSm)
            return new COverheadBoxResultTrace(name, title, bg, fg, ppResultOtuTtiSapi[p], ppResultOtuTtiDapi[p],
                                               ppResultOtuTtiUser[p], CELL_WIDTH);
        if (b.trace == kPm)
            return new COverheadBoxResultTrace(name, title, bg, fg, ppResultOduTtiSapi[p], ppResultOduTtiDapi[p],
                                               ppResultOduTtiUser[p], CELL_WIDTH);
        return new COverheadBoxResultTrace(name, title, bg, fg, ppResultTcmOtnTtiSapi[tcm], ppResultTcmOtnTtiDapi[tcm],
                                           ppResultTcmOtnTtiUser[tcm], CELL_WIDTH);
    case kParamTrace:
        if (b.trace == kSm)
            return new COverheadBoxParameterTrace(name, title, bg, fg, ppParamTxOtuTtiSapi[p], ppParamTxOtuTtiDapi[p],
                                                  ppParamTxOtuTtiUser[p], CELL_WIDTH);
        if (b.trace == kPm)
            return new COverheadBoxParameterTrace(name, title, bg, fg, ppParamTxOduTtiSapi[p], ppParamTxOduTtiDapi[p],
                                                  ppParamTxOduTtiUser[p], CELL_WIDTH);
        return new COverheadBoxParameterTrace(name, title, bg, fg, ppParamTxOtuTcmTtiSapi[p][level],
                                              ppParamTxOtuTcmTtiDapi[p][level], ppParamTxOtuTcmTtiUser[p][level],
                                              CELL_WIDTH);
    case kResultFtfl:
        return new COverheadBoxResultFtfl(name, title, bg, fg, ppResultOtuFtflForwardInd[p],
                                          ppResultOtuFtflBackwardInd[p], CELL_WIDTH);
    case kParamFtfl:
        return new COverheadBoxParameterFtfl(name, title, bg, fg, ppParamTxOtuFtflForwardInd[p],
                                             ppParamTxOtuFtflBackwardInd[p], CELL_WIDTH);
    case kParamPsi: return new COverheadBoxParameterPsi(name, title, bg, fg, ppParamTxOpuLabel[p], CELL_WIDTH);
    case kGenerated: return new COverheadBoxGenerated(name, bg, fg, CELL_WIDTH);
    }
    return nullptr;
}

int COtnMapSheet::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    struct SArea {
        int x, y, w, h;
        gal_pixel colour;
    };
    const SArea areas[] = {
        {0, 0, 287, 88, PIXEL_yellow},
        {287, 0, 287, 88, PIXEL_green},
        {574, 0, 82, 352, PIXEL_blue},
        {0, 88, 574, 264, PIXEL_cyan},
    };
    for (const SArea& a : areas) {
        dc->setBrushColor(a.colour);
        dc->fillBox(rc.left + a.x, rc.top + a.y, a.w, a.h);
    }
    return COverheadSheet::onPaint(dc);
}

COverheadBox* COtnMapSheet::getCell(int sheetRow, int slot) const
{
    if (sheetRow < 0 || sheetRow >= SHEET_ROWS || slot < 0 || slot >= COLUMNS)
        return nullptr;
    return m_ppCells[sheetRow][slot];
}

COverheadRow* COtnMapSheet::getRow(int sheetRow) const
{
    return sheetRow >= 0 && sheetRow < SHEET_ROWS ? m_ppRows[sheetRow] : nullptr;
}

COverheadBox* COtnMapSheet::getByteCell(int row, int column) const
{
    return getCell(2 * row - 1, column - 1);
}
