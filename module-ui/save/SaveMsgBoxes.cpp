/*
 * Three expansions of SaveBoxes.def generate the code here: the box classes, the area lookup and
 * the factory. BrennMakeSaveBox picks the class and hands it its row's area. On the worker, the
 * generated Run first refreshes the event stores if the row asks for it, then enters the base Run.
 * That reaches the generated SaveFile, which builds the row's document type on its own stack and
 * passes it to writeReport.
 */
#include "module-ui/save/SaveMsgBoxes.h"

#include "module-ui/report/HtmlDocuments.h"
#include "module-ui/widgets/BrennEventStores.h"
#include "module-ui/widgets/CEventStore.h"

namespace {

// The report reads the port's events up to the save: the event log and the
// optical-power events (each store locks itself).
void refreshEventStores(int port)
{
    // The pause holds up only the worker, since this is called from Run.
    CThread::Sleep(200);
    IBrennEventStores* stores = IBrennEventStores::ofFrame();
    if (stores == nullptr)
        return;
    // Either store may be null and is then skipped without dropping the other.
    for (CEventStore* store : {stores->getEventStore(port), stores->getOpticalPowerStore(port)})
        if (store != nullptr)
            store->updateData();
}

}  // namespace

// Refreshing comes before the base Run because the report is written from inside it. The document
// lives only as long as SaveFile.
#define SAVE_BOX(Class, Kind, Area, Document, Trace, Refresh)                                                     \
    Class::Class(int port, char* text, const char* area, char* name) : CBaseSaveMsgBox(port, text, area, name) {} \
    Class::~Class()                                                                                               \
    {                                                                                                             \
        /* The worker runs this class's SaveFile: joined while it is whole. */                                    \
        Stop(true);                                                                                               \
    }                                                                                                             \
    void Class::Run(void* arg)                                                                                    \
    {                                                                                                             \
        if (Refresh)                                                                                              \
            refreshEventStores(port());                                                                           \
        CBaseSaveMsgBox::Run(arg);                                                                                \
    }                                                                                                             \
    int Class::SaveFile()                                                                                         \
    {                                                                                                             \
        Document document;                                                                                        \
        return writeReport(document, Trace);                                                                      \
    }
#include "module-ui/save/SaveBoxes.def"
#undef SAVE_BOX

// The enumeration and these cases expand from the same list, so each enumerator has its case; a
// value cast from outside the list gives null.
const char* BrennSaveArea(EBrennSaveKind kind)
{
    switch (kind) {
#define SAVE_BOX(Class, Kind, Area, Document, Trace, Refresh) \
    case EBrennSaveKind::Kind:                                \
        return Area;
#include "module-ui/save/SaveBoxes.def"
#undef SAVE_BOX
    }
    return nullptr;
}

// The caller owns the returned box. Null comes back for a value that is no enumerator.
CBaseSaveMsgBox* BrennMakeSaveBox(EBrennSaveKind kind, int port, char* text, char* name)
{
    switch (kind) {
#define SAVE_BOX(Class, Kind, Area, Document, Trace, Refresh) \
    case EBrennSaveKind::Kind:                                \
        return new Class(port, text, Area, name);
#include "module-ui/save/SaveBoxes.def"
#undef SAVE_BOX
    }
    return nullptr;
}
