// Base of every stored test result of the platform: an XML document stored
// in the result tree "<root>/home/<module>/kesta-rslt/<port key>/<type key>/
// <name>" with two parts the platform fills at save time (the OEM
// information: when, on which unit, with which software; and the job record
// of advanced saving) and five measurement parts whose hooks the subclasses
// fill, called in the order of KestaResultParts.def. After every save the
// report is copied as "<name>.html", with the job record as "<name>.jobId",
// into the mirror folder under "<root>/home/fileman/"; deleting or renaming
// the name does the same to its companions.
//
// The OEM and advanced-save parts never fail a load or a save: a missing
// element or an unreadable attribute only leaves that part or field unset.
// Neither does anything around the report copies.
#pragma once

#include "store/KestaRecords.h"
#include "store/StoreOBJ_base.h"

class CKestaStore_Result : public CStoreOBJ_base {
public:
    explicit CKestaStore_Result(int portId);

    using CStoreOBJ_base::onLoadImpl;
    using CStoreOBJ_base::onSaveImpl;

    int getStoreType() override;
    int getPrefPath(char* out) override;
    int getSavePath(char* out) override;
    int isMxmlStore() override;
    // The OEM part and 168 when present, the advanced-save part and 232 when
    // present; null and 0 otherwise. Any output may be null; 0.
    int getStoreMorePtr(void** oem, int* oemSize, void** adv, int* advSize) override;
    // Clears both parts and their flags.
    int onCleanOBJMembers() override;
    // The parts' load hooks in order; steps 1 to 3 a null data, type or
    // version, 21 to 27 the first failing part.
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // The parts' save hooks in order; step 1 a null data, 21 to 27 the first
    // failing part.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
    // Head, title, index title, the parts' index lines, then their sections.
    int onDumpImpl(FILE* out, const char* anchor) override;
    // The base rule, and no name ending like a file-manager companion.
    int isValidListName(const char* name, int isDefault) override;

    int onStoreEV_saved(const char* name) override;
    int onStoreEV_deleted(const char* name) override;
    int onStoreEV_renamed(const char* oldName, const char* newName) override;

    // "kesta-rslt" (256 bytes); 0.
    virtual int getModRsltSavePref(char* out);
    // "<root>/home/fileman/<module>" (256 bytes); 0.
    virtual int getFmanPath(char* out);
    // Non-zero: the file-manager copies are written by a detached process.
    virtual int isForkFmanChild();
    // The report's title and its index title (512 bytes); -1 for none.
    virtual int getDocTitle(char* out);
    virtual int getDocIndexTitle(char* out);

    // The hooks of each part. set: the OEM and advanced-save parts copy the
    // whole record (null clears the part); load and save: their element
    // below data; index and body: an index line and a report section, with
    // anchor ids built from anchor. The measurement parts' hooks do nothing.
#define KESTA_RESULT_PART(Part)                                                              \
    virtual int setResult_##Part(const void* record);                                        \
    virtual int onLoadImpl_##Part(mxml_node_t* data, const char* name, const char* version); \
    virtual int onSaveImpl_##Part(mxml_node_t* data, const char* name);                      \
    virtual int onDumpImpl_index_##Part(FILE* out, const char* anchor);                      \
    virtual int onDumpImpl_body_##Part(FILE* out, const char* anchor);
#define KESTA_RESULT_PART_OWN(Part) KESTA_RESULT_PART(Part)
#include "store/KestaResultParts.def"
#undef KESTA_RESULT_PART_OWN
#undef KESTA_RESULT_PART

protected:
    int32_t m_iWithOEMInfo = 0;
    stKesta_Result_OEMInfo m_OEMInfo = {};
    int32_t m_iWithADVInfo = 0;
    stKesta_Result_ADVInfo m_ADVInfo = {};
};
