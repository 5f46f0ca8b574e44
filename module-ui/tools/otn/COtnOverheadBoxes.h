// The OTN cells of the overhead byte map, on the widget library's overhead
// sheet family: the trace, FTFL and PSI cells, the cells of bytes that the
// hardware makes itself ("xx"), the two-line FTFL label, and the byte cells
// that open an OTN box rather than the generic byte box. A cell that opens a
// page hands it an SBrennOtnBoxParam; a trace, FTFL or PSI cell whose engine
// object is null shows "--", and no cell opens a page without its object.
#pragma once

#include "module-ui/widgets/COverheadBox.h"

class CUint8ArrayResult;
class CUint8Result;
class CUint8ArrayParameter;
class CUint8Parameter;

// "FT" over the whole cell, "FL" in its lower half.
class COverheadBoxLabelFtfl : public COverheadBox {
public:
    COverheadBoxLabelFtfl(gal_pixel background, gal_pixel text, int width);
    void onPaintLabels(CDC* dc) override;
    void onPaintData(CDC* dc) override;
    bool updateData(CDC*) override { return false; }
    void onLeftButtonDown(unsigned int, int, int) override {}
};

// A byte the hardware computes: "xx", no page.
class COverheadBoxGenerated : public COverheadBox {
public:
    COverheadBoxGenerated(const char* name, gal_pixel background, gal_pixel text, int width);
    void onPaintData(CDC* dc) override;
    bool updateData(CDC*) override { return false; }
    void onLeftButtonDown(unsigned int, int, int) override {}
};

// The received trace: "TI" while its SAPI is valid, else "**" (44002).
class COverheadBoxResultTrace : public COverheadBox {
public:
    static constexpr int PAGE = 44002;
    COverheadBoxResultTrace(const char* name, const char* title, gal_pixel background, gal_pixel text,
                            CUint8ArrayResult* sapi, CUint8ArrayResult* dapi, CUint8ArrayResult* user, int width);
    void onPaintData(CDC* dc) override;
    bool updateData(CDC* dc) override;
    void onLeftButtonDown(unsigned int flags, int x, int y) override;

private:
    CUint8ArrayResult* m_pSapi;
    CUint8ArrayResult* m_pDapi;
    CUint8ArrayResult* m_pUser;
    bool m_bLastValid = false;
};

// The transmitted trace: "TI" (44003).
class COverheadBoxParameterTrace : public COverheadBox {
public:
    static constexpr int PAGE = 44003;
    COverheadBoxParameterTrace(const char* name, const char* title, gal_pixel background, gal_pixel text,
                               CUint8ArrayParameter* sapi, CUint8ArrayParameter* dapi, CUint8ArrayParameter* user,
                               int width);
    void onPaintData(CDC* dc) override;
    bool updateData(CDC*) override { return false; }
    void onLeftButtonDown(unsigned int flags, int x, int y) override;

private:
    CUint8ArrayParameter* m_pSapi;
    CUint8ArrayParameter* m_pDapi;
    CUint8ArrayParameter* m_pUser;
};

// The received fault indications: "FT" while the forward one is valid, else
// "**" (44004).
class COverheadBoxResultFtfl : public COverheadBox {
public:
    static constexpr int PAGE = 44004;
    COverheadBoxResultFtfl(const char* name, const char* title, gal_pixel background, gal_pixel text,
                           CUint8Result* forward, CUint8Result* backward, int width);
    void onPaintData(CDC* dc) override;
    bool updateData(CDC* dc) override;
    void onLeftButtonDown(unsigned int flags, int x, int y) override;

private:
    CUint8Result* m_pForward;
    CUint8Result* m_pBackward;
    bool m_bLastValid = false;
};

// The transmitted fault indications: "FT" (44005).
class COverheadBoxParameterFtfl : public COverheadBox {
public:
    static constexpr int PAGE = 44005;
    COverheadBoxParameterFtfl(const char* name, const char* title, gal_pixel background, gal_pixel text,
                              CUint8Parameter* forward, CUint8Parameter* backward, int width);
    void onPaintData(CDC* dc) override;
    bool updateData(CDC*) override { return false; }
    void onLeftButtonDown(unsigned int flags, int x, int y) override;

private:
    CUint8Parameter* m_pForward;
    CUint8Parameter* m_pBackward;
};

// The transmitted payload type: "PS" (44012).
class COverheadBoxParameterPsi : public COverheadBox {
public:
    static constexpr int PAGE = 44012;
    COverheadBoxParameterPsi(const char* name, const char* title, gal_pixel background, gal_pixel text,
                             CUint8Parameter* payloadType, int width);
    void onPaintData(CDC* dc) override;
    bool updateData(CDC*) override { return false; }
    void onLeftButtonDown(unsigned int flags, int x, int y) override;

private:
    CUint8Parameter* m_pPayloadType;
};

// A received byte whose box is an OTN one: record {title, {byte number,
// result, index}}.
class COverheadBoxResultOtnByte : public COverheadBoxResultMultiArray {
public:
    COverheadBoxResultOtnByte(const char* name, const char* title, gal_pixel background, gal_pixel text,
                              CUint8ArrayResult* result, uint32_t index, int byteNumber, int pageId, int width);
    void onLeftButtonDown(unsigned int flags, int x, int y) override;

private:
    CUint8ArrayResult* m_pOtnResult;
    uint32_t m_nOtnIndex;
};

// A transmitted byte whose box is an OTN one: record {title, {byte number,
// parameter, row, column}, editable}.
class COverheadBoxParameterOtnByte : public COverheadBoxParameterMultiArray {
public:
    COverheadBoxParameterOtnByte(const char* name, const char* title, gal_pixel background, gal_pixel text,
                                 CUint8MultiArrayParameter* parameter, uint32_t row, uint32_t column, int byteNumber,
                                 bool editable, int pageId, int width);
    void onLeftButtonDown(unsigned int flags, int x, int y) override;

private:
    CUint8MultiArrayParameter* m_pOtnParameter;
    uint32_t m_nRow;
    uint32_t m_nColumn;
    bool m_bOtnEditable;
};
