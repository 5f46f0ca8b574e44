// The six save-result boxes of SaveBoxes.def and the box of a kind.
#pragma once

#include "module-ui/save/CBaseSaveMsgBox.h"

enum class EBrennSaveKind {
#define SAVE_BOX(Class, Kind, Area, Document, Trace, Refresh) Kind,
#include "module-ui/save/SaveBoxes.def"
#undef SAVE_BOX
};

#define SAVE_BOX(Class, Kind, Area, Document, Trace, Refresh)      \
    class Class : public CBaseSaveMsgBox {                         \
    public:                                                        \
        Class(int port, char* text, const char* area, char* name); \
        ~Class() override;                                         \
        void Run(void* arg) override;                              \
        int SaveFile() override;                                   \
    };
#include "module-ui/save/SaveBoxes.def"
#undef SAVE_BOX

// The storage area of a kind ("html-files/bert" ...).
const char* BrennSaveArea(EBrennSaveKind kind);
// A new box of the kind for the port, over its storage area.
CBaseSaveMsgBox* BrennMakeSaveBox(EBrennSaveKind kind, int port, char* text, char* name);
