// The scan pages' graphs: the points of the port's transfer (CJtfGraph, dB
// on a linear axis) or tolerance scan (CMtjGraph, UI, logarithmic) over the
// mask of the line in use, taken once when the graph is built. Each refresh
// invalidates only the band of the new points, or the whole plot when the
// scan restarted.
#pragma once

#include "module-ui/tools/jitter/CLogGraph.h"
#include "module-ui/widgets/JitterLines.h"

#include <cstdint>

class CFloatArrayResult;
class CUint32Result;

class CScanGraph : public CMaskLogGraph {
public:
    ~CScanGraph() override = default;

    void onDraw(CDC* dc) override;
    void updateResult() override;

    int getPort() const { return m_nPort; }
    eJitterLine getLine() const { return m_eLine; }
    int getPoints() const { return m_nPoints; }
    int getLastDrawn() const { return m_nLastDrawn; }
    // The scan's frequency at a point, in Hz.
    virtual uint32_t frequency(int i) const = 0;

protected:
    CScanGraph(const char* name, int port, CFloatArrayResult* values, CUint32Result* count, bool tolerance);
    // One point at its frequency's position.
    virtual void drawPoint(CDC* dc, int i, int x, float value) = 0;
    // The cross of a measured value: both diagonals, 15 pixels, three thick.
    void drawCross(CDC* dc, int x, int y, gal_pixel colour);
    // The last index with a value: the count less one, -1 for none.
    int lastIndex() const;

    int m_nPort;
    eJitterLine m_eLine;
    const SJitterLine* m_pLine;
    int m_nPoints = 0;
    int m_nLastDrawn = -1;

private:
    CFloatArrayResult* m_pValues;
    CUint32Result* m_pCount;
};

class CJtfGraph : public CScanGraph {
public:
    explicit CJtfGraph(int port);
    uint32_t frequency(int i) const override;

protected:
    void drawPoint(CDC* dc, int i, int x, float value) override;
};

class CMtjGraph : public CScanGraph {
public:
    explicit CMtjGraph(int port);
    uint32_t frequency(int i) const override;

protected:
    // The largest float: a yellow arrowhead at the generator's limit.
    void drawPoint(CDC* dc, int i, int x, float value) override;
};
