// The OTN overhead analyser (42001) and generator (42002) of a port: a page
// over a tab control of one tab whose sheet is the OTN overhead byte map.
// The analyser reads the received overhead and refreshes every 50 ms; the
// generator shows the transmitted overhead as of its last paint. Neither
// writes to the engine: a tap opens the byte's box page, which does.
#pragma once

#include "module-ui/tools/otn/OtnOverheadMap.h"
#include "module-ui/widgets/CConfigTabPage.h"
#include "module-ui/widgets/CTabSheetTabCtrl.h"

class COtnAnalysisSheet : public COtnMapSheet {
public:
    explicit COtnAnalysisSheet(int port) : COtnMapSheet(otnmap::kAnalysis, port) {}
};

class COtnGenerationSheet : public COtnMapSheet {
public:
    explicit COtnGenerationSheet(int port) : COtnMapSheet(otnmap::kGeneration, port) {}
};

// One tab, "Analysis" or "Generation", over the page's sheet (window 3000).
class COtnMapTab : public CTabSheetTabCtrl {
public:
    static constexpr int SHEET_ID = 3000;
    ~COtnMapTab() override;
    bool CanFocus() override { return true; }
    COtnMapSheet* getSheet() const { return m_pSheet; }

protected:
    COtnMapTab(const char* title, COtnMapSheet* sheet);

private:
    CTabParameter* m_pEntries[1] = {&g_EvilTab};
    COtnMapSheet* m_pSheet;
};

class COtnAnalysisTab : public COtnMapTab {
public:
    explicit COtnAnalysisTab(int port) : COtnMapTab("Analysis", new COtnAnalysisSheet(port)) {}
};

class COtnGenerationTab : public COtnMapTab {
public:
    explicit COtnGenerationTab(int port) : COtnMapTab("Generation", new COtnGenerationSheet(port)) {}
};

class COtnMapPage : public CConfigTabPage {
public:
    ~COtnMapPage() override;
    COtnMapTab* getTab() const { return m_pMapTab; }

protected:
    COtnMapPage(const char* title, COtnMapTab* tab);

private:
    COtnMapTab* m_pMapTab;
};

class COtnAnalysis : public COtnMapPage {
public:
    explicit COtnAnalysis(int port);
};

class COtnGeneration : public COtnMapPage {
public:
    explicit COtnGeneration(int port);
};
