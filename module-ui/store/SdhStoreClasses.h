// The module's store classes: its HTML reports under "html-files" (one leaf
// per report kind, SdhHtmlResults.def), and the module's profile and result
// bases, which only name their trees.
#pragma once

#include "module-ui/store/KestaStore_HtmlResult.h"
#include "store/KestaStore_Profile.h"

class CSdhStore_HtmlResult : public CKestaStore_HtmlResult {
public:
    explicit CSdhStore_HtmlResult(int portId);
    // "brenn-rslt"; the leaves' folders do not use it. 0.
    int getModRsltSavePref(char* out) override;
};

#define SDH_HTML_RESULT(Class, Type, Path)      \
    class Class : public CSdhStore_HtmlResult { \
    public:                                     \
        explicit Class(int portId);             \
        int getStoreType() override;            \
        int getSavePath(char* out) override;    \
    };
#include "module-ui/store/SdhHtmlResults.def"
#undef SDH_HTML_RESULT

class CSdhStore_Profile : public CKestaStore_Profile {
public:
    explicit CSdhStore_Profile(int portId);
    // "brenn-prof"; 0.
    int getModProfSavePref(char* out) override;
};

class CSdhStore_Result : public CKestaStore_Result {
public:
    explicit CSdhStore_Result(int portId);
    // "brenn-rslt"; 0.
    int getModRsltSavePref(char* out) override;
};
