// What the feature records' documents share: the anchor of a section, its
// link in the content index and its heading.
#pragma once

#include "store/KestaHtml.h"

#include <cstdio>

// The anchor joined with part (compose_html_anchorid); a null anchor is empty.
struct SFeatureAnchor {
    SFeatureAnchor(const char* anchor, const char* part);
    char id[KESTAHTML_ANCHOR_SIZE];
};

// The content index's link to the section part of anchor, in font size 4;
// nothing without a file.
void kesta_feature_index_link(FILE* out, const char* anchor, const char* part, const char* title);
// The section's heading in font size; false without a file.
bool kesta_feature_heading(FILE* out, const SFeatureAnchor& a, const char* title, int size);
bool kesta_feature_heading(FILE* out, const char* anchor, const char* part, const char* title, int size);
// The title into out; nothing for a null out.
void kesta_feature_copy_title(const char* title, char* out);
