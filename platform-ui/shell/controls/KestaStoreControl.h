// CKestaStoreControl: a window bound to one store object that runs the store
// client's delete, save, load and list on it as a chain of steps. Each step
// starts from the message loop after the previous one reported completion,
// never inside a client call. The parent learns of a finished save
// (KESTA_STORE_SAVED) and load (KESTA_STORE_LOADED) by a command message from
// the control. A failed operation stops the chain where it is.
//
// User-interface thread only. The store object and the caller's name buffer
// belong to the creator and outlive the control.
#pragma once

#include <cstddef>

#include "client/KestaClientStore_base.h"
#include "gui/framework/CTabControl.h"

// High half of the completion command's first word.
constexpr unsigned int KESTA_STORE_LOADED = 0xEAC5;
constexpr unsigned int KESTA_STORE_SAVED = 0xEAC6;

// Room of the control's own name.
constexpr int KESTA_STORECTRL_NAME_SIZE = 256;
// A name mirrored into the caller's buffer is cut to this (profile-name slots).
constexpr int KESTA_STORECTRL_SLOT_SIZE = 64;

class CKestaStoreControl : public CTabControl, public CKestaClientStore_base {
public:
    // The own name: the caller's buffer (nameSize bytes, into which the
    // control copies the name it takes) when it holds a text, else the
    // object's name when it is valid, else "Default". Without a buffer: null.
    CKestaStoreControl(const char* caption, CStoreOBJ_base* store, char* nameBuf, size_t nameSize);
    CKestaStoreControl(const char* caption, CStoreOBJ_base* store, std::nullptr_t)
        : CKestaStoreControl(caption, store, nullptr, 0)
    {
    }
    ~CKestaStoreControl() override;

    int isStorageBox() override { return 1; }
    int onSpecialData1(int code, void* data) override;

    // ---- the control's virtual operations, in slot order ----
    int isStoreOnServer(int port, int type, sockaddr_in* address) override;
    virtual int onStoreOBJ_deleting(CStoreOBJ_base* obj, const char* name);
    virtual int onStoreOBJ_deleted(CStoreOBJ_base* obj, const char* name);
    virtual int onStoreOBJ_saving(CStoreOBJ_base* obj, const char* name);
    virtual int onStoreOBJ_saved(CStoreOBJ_base* obj, const char* name);
    virtual int onStoreOBJ_loading(CStoreOBJ_base* obj, const char* name);
    virtual int onStoreOBJ_loaded(CStoreOBJ_base* obj, const char* name, int ok);
    virtual int onStoreOBJ_listing(CStoreOBJ_base* obj);
    virtual int onStoreOBJ_listed(CStoreOBJ_base* obj, int ok);
    int notifyStoreDeleted() override;
    int notifyStoreSaved() override;
    int notifyStoreLoaded() override;
    int notifyStoreListed() override;

    // Binds the object and the caller's buffer, then runs the steps; -1 for
    // a null object.
    int switchStoreOBJ(CStoreOBJ_base* obj, char* nameBuf, int del, int save, int load, int list, size_t nameSize);
    // Replaces the pending steps and starts the first (delete, save, load,
    // list); -1 without an object.
    int execStoreStep(int del, int save, int load, int list);

    const char* getOwnName() const { return m_szName; }
    // Steps still pending: delete, save, load, list.
    int isStepPending(int step) const;

    // Step codes of the completion messages the control posts itself.
    enum { STEP_DELETED = 1, STEP_SAVED = 2, STEP_LOADED = 3, STEP_LISTED = 4 };

protected:
    void setOwnName(const char* name);
    // The construction rule for the own name.
    void refillOwnName();
    // The completion command to the parent.
    void tellParent(unsigned int code);

    char m_szName[KESTA_STORECTRL_NAME_SIZE] = {};
    char* m_pNameBuf = nullptr;
    size_t m_nNameSize = 0;
    int m_bDel = 0, m_bSave = 0, m_bLoad = 0, m_bList = 0;

private:
    void takeClientName();
};
