// A stored result that is a plain file (an HTML report the module wrote),
// held whole in memory: listed by its ending, loaded and dumped byte for
// byte, deleted, renamed and locked as any file of the store.
#pragma once

#include "store/KestaStore_Result.h"

#include <cstdint>

class CKestaStore_HtmlResult : public CKestaStore_Result {
public:
    explicit CKestaStore_HtmlResult(int portId);
    ~CKestaStore_HtmlResult() override;

    using CStoreOBJ_base::onLoadImpl;

    int isMxmlStore() override;
    int isFileStore() override;
    // The result base's cleaning, then the content goes.
    int onCleanOBJMembers() override;
    // Takes the whole file from its current position. A 0-byte file is an
    // empty report; a file whose status or bytes cannot be read, or too big
    // for memory, fails (-1) and leaves no content.
    int onLoadImpl(FILE* file, const char* name) override;
    // The content unchanged, nothing around it; 0.
    int onDumpImpl(FILE* out, const char* extra) override;
    // A name ending in ".html" or ".htm" (any case) with something before
    // the ending; no length limit here.
    int isValidListName(const char* name, int isDefault) override;

    int32_t getContentLength() const { return m_iLength; }
    const char* getContentPtr() const { return m_pContent; }

private:
    void onCleanContent();

    int32_t m_iLength = 0;
    char* m_pContent = nullptr;  // C allocator
};
