// The structure diagrams: the SDH or SONET multiplex as a tree of boxes
// joined by lines, the channel numbers and the bulk and tributary settings
// in two small grids beside it. One per direction (41544 transmit, 41545
// receive) and one coupled (41546) that sets both directions together. The
// naming (SDH or SONET) is read when the page is built and kept: it fixes
// which boxes and lines exist.
#pragma once

#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/CGuiObjectGrid.h"

class CGuiParameterBox;
class CGuiParameterBoxConnector;

class CStructureDiagramPage : public CConfigPage {
public:
    static constexpr int BOXES = 14;
    static constexpr int LINES = 15;
    static constexpr int CHANNELS = 10;
    static constexpr int BULK = 2;
    static constexpr int FIRST_BOX_ID = 101;
    static constexpr int BOX_WIDTH = 75;
    static constexpr int BOX_HEIGHT = 30;
    static constexpr int CHANNEL_GRID_ID = 4101;
    static constexpr int BULK_GRID_ID = 4102;

    ~CStructureDiagramPage() override;

    int destroyWindow(int erase) override;
    int onCreateChild() override;
    // UICODE_CHANGED refreshes the diagram; any other command goes to the page.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    // The lines; boxes and grids paint themselves.
    int onPaint(CDC* dc) override;
    int getTopNavigationText(char* out, size_t size) override;
    int isWithToolBox() override { return 1; }
    void updateData() override { refresh(); }

    // Every box re-tests its value and both grids refresh; the lines whose
    // colour changed are drawn again.
    void refresh();
    // Lines drawn again by refreshes so far.
    long getLinesRedrawn() const { return m_nLinesRedrawn; }

    CGuiParameterBox* getBox(int i) const { return i >= 0 && i < BOXES ? m_pBoxes[i] : nullptr; }
    CGuiParameterBoxConnector* getLine(int i) const { return i >= 0 && i < LINES ? m_pLines[i] : nullptr; }
    CGuiObjectGrid* getChannelGrid() { return &m_channelGrid; }
    CGuiObjectGrid* getBulkGrid() { return &m_bulkGrid; }
    CGuiObject* getChannel(int i) const { return i >= 0 && i < CHANNELS ? m_pChannels[i] : nullptr; }
    CGuiObject* getBulk(int i) const { return i >= 0 && i < BULK ? m_pBulk[i] : nullptr; }

protected:
    // `coupled`: paired boxes and widgets over the receiver and transmitter.
    CStructureDiagramPage(const char* title, int port, bool rx, bool coupled);

private:
    CGuiParameterBox* m_pBoxes[BOXES];
    CGuiParameterBoxConnector* m_pLines[LINES];
    CGuiObjectGrid m_channelGrid;
    CGuiObjectGrid m_bulkGrid;
    CGuiObject* m_pChannels[CHANNELS];
    CGuiObject* m_pBulk[BULK];
    long m_nLinesRedrawn = 0;
};

class CStructureBoxSetup : public CStructureDiagramPage {
public:
    CStructureBoxSetup(int port, bool rx);
};

class CCoupledStructureBoxSetup : public CStructureDiagramPage {
public:
    explicit CCoupledStructureBoxSetup(int port);
};
