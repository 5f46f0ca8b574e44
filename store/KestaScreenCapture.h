// The unit's screen captures as stored results: PNG files that the platform
// frame writes into "screen" under the platform home folder, named by the
// local date and time. This class lists, loads, reports, renames and
// deletes them; it does not save.
#pragma once

#include "store/KestaStore_Result.h"

#include <cstdint>
#include <cstdio>

class CKestaResult_ScreenCapture : public CKestaStore_Result {
public:
    CKestaResult_ScreenCapture();
    ~CKestaResult_ScreenCapture() override;

    using CStoreOBJ_base::onLoadImpl;

    int getStoreType() override;
    // The platform home folder and "screen".
    int getPrefPath(char* out) override;
    int getSavePath(char* out) override;
    int isMxmlStore() override;
    int isFileStore() override;
    // The result parts and the image.
    int onCleanOBJMembers() override;
    // The whole file: steps 11 no size, 21 no memory, 22 fewer bytes read
    // than the file holds (what was read stays until the next clean-up).
    int onLoadImpl(FILE* file, const char* name) override;
    int getDocTitle(char* out) override;
    // The image as a "scr-<random>.png" file beside the report, linked.
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override;

    int getImageSize() const { return m_iImageSize; }
    const uint8_t* getImageData() const { return m_pImageData; }

private:
    int32_t m_iImageSize = 0;
    uint8_t* m_pImageData = nullptr;
};
