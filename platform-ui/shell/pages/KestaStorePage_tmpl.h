// CKestaStorePage_tmpl: a page that loads or saves up to 128 store cells one
// at a time through one hidden store control (child 30004), shows a status
// text per cell, retries a step that did not complete within a timer period
// and aborts after a save tried three times. Saves go before loads, cells in
// their order; each step is a posted maintain message (code 101 forward,
// 100 a retry after a time-out). A load tried three times without completing
// falls back to the object's defaults and counts as loaded.
//
// CKestaStorePage_initload and CKestaStorePage_exitsave report the outcome
// into two flags of their creator (done, aborted).
//
// User-interface thread only; the page owns neither objects nor name buffers.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CKestaStoreControl;
class CStoreOBJ_base;

constexpr int KESTA_STORE_CELLS = 128;

class CKestaStorePage_tmpl : public CMainPage {
public:
    static constexpr int STORECTRL_ID = 30004;
    // Maintain codes of the steps.
    static constexpr int STEP_RETRY = 100;
    static constexpr int STEP_FORWARD = 101;
    // A row's label id: its status id plus this.
    static constexpr int LABEL_ID_OFFSET = 1000;

    struct StoreCell {
        int used = 0;
        int needSave = 0;
        int saved = 0;
        int needLoad = 0;
        int loaded = 0;
        int cellId = 0;
        CStoreOBJ_base* pStoreOBJ = nullptr;
        char* ptrStoreName = nullptr;
        size_t storeNameSize = 0;
    };

    explicit CKestaStorePage_tmpl(const char* caption);
    ~CKestaStorePage_tmpl() override;

    int onCreateSpecs() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;

    // ---- the template's virtual operations, in slot order ----
    virtual int isNeedStoreSave(CStoreOBJ_base* obj);
    virtual int onInitCells() { return 0; }
    virtual int isAllAborted();
    virtual int isSavePrepared() { return 1; }
    virtual int onSavePrepare() { return 0; }
    virtual int isLoadPrepared() { return 1; }
    virtual int onLoadPrepare() { return 0; }
    virtual int onStoreSaved(CStoreOBJ_base*, int, int) { return 0; }
    virtual int onStoreLoaded(CStoreOBJ_base*, int, int) { return 0; }
    virtual int onNextStoreCell(int saved, int loaded);
    virtual int onAllSaved() { return 1; }
    virtual int onAllLoaded() { return 1; }
    virtual int onAllAborted() { return 1; }

    // 0, or -1 refused (1 id, 2 object, 3 nothing asked, 11 no free cell).
    int addStoreCell(int id, CStoreOBJ_base* obj, char* ptrStoreName, int save, int load, size_t nameSize);
    int findStoreCellIndex(CStoreOBJ_base* obj) const;
    // Sets the status texts; the first cell still to save and to load (-1).
    int updateUICells(int* saveIndex, int* loadIndex);

    const StoreCell& cell(int index) const { return m_cells[index]; }
    int isAllSaved() const { return m_bAllSaved; }
    int isAllLoaded() const { return m_bAllLoaded; }
    int saveRetries() const { return m_iSaveRetry; }
    int loadRetries() const { return m_iLoadRetry; }
    CKestaStoreControl* storeControl() const { return m_pStoreCtrl; }

    static int STOREPAGE_DBGLEVEL;

    // Style bits of the rows' label and status texts.
    static constexpr DWORD TITLE_STYLE = 0x8400400;
    static constexpr DWORD VALUE_STYLE = 0x8400100;
    // A label and a status text (id `id`) at y, one row high, split at the
    // UI scheme's title percentage; the y below it.
    int addCellRow(int y, int id, const char* label, DWORD titleStyle, DWORD valueStyle);

protected:
    int m_bTimeout = 0;
    int m_iSaveRetry = -1;
    int m_iLoadRetry = -1;
    int m_bAllSaved = 0;
    int m_bAllLoaded = 0;
    CKestaStoreControl* m_pStoreCtrl = nullptr;
    StoreCell m_cells[KESTA_STORE_CELLS];

private:
    int m_bCellsMade = 0;
    int m_bTimer = 0;
};

class CKestaStorePage_initload : public CKestaStorePage_tmpl {
public:
    CKestaStorePage_initload(const char* caption, int32_t* loadedFlag, int32_t* abortedFlag);
    int onAllLoaded() override;
    int onAllAborted() override;

private:
    int32_t* m_pLoaded;
    int32_t* m_pAborted;
};

class CKestaStorePage_exitsave : public CKestaStorePage_tmpl {
public:
    CKestaStorePage_exitsave(const char* caption, int32_t* savedFlag, int32_t* abortedFlag);
    int onAllSaved() override;
    int onAllAborted() override;

private:
    int32_t* m_pSaved;
    int32_t* m_pAborted;
};
