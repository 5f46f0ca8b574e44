/*
 * Composes a section's anchor id and prints it either as the target in a heading or as the index
 * link to it. The link composes its id anew, so it finds the heading only when both were given the
 * same anchor and part. Ids and titles are escaped as they are printed.
 */
#include "store/features/FeatureDocHtml.h"

#include <cstring>

namespace {

constexpr int kIndexLinkSize = 4;

}  // namespace

SFeatureAnchor::SFeatureAnchor(const char* anchor, const char* part)
{
    // The anchor is cut to fit the array with its terminator before part is joined to it in place.
    std::snprintf(id, sizeof id, "%s", anchor ? anchor : "");
    compose_html_anchorid(id, part);
}

void kesta_feature_index_link(FILE* out, const char* anchor, const char* part, const char* title)
{
    if (!out)
        return;
    const SFeatureAnchor a(anchor, part);
    std::fprintf(out, "<br> <font size=\"%d\"> <a href=\"#%s\">%s</a> </font> </br>\n", kIndexLinkSize,
                 kestahtml_escape(a.id).c_str(), kestahtml_escape(title).c_str());
}

bool kesta_feature_heading(FILE* out, const SFeatureAnchor& a, const char* title, int size)
{
    if (!out)
        return false;
    std::fprintf(out, "<br> <font size=\"%d\"> <a id=\"%s\">%s</a> </font> </br>\n", size,
                 kestahtml_escape(a.id).c_str(), kestahtml_escape(title).c_str());
    return true;
}

bool kesta_feature_heading(FILE* out, const char* anchor, const char* part, const char* title, int size)
{
    return kesta_feature_heading(out, SFeatureAnchor(anchor, part), title, size);
}

void kesta_feature_copy_title(const char* title, char* out)
{
    if (out)
        std::strcpy(out, title);
}
