// A graph image of a report: drawn into an off-screen context on the
// caller's thread and saved beside the report.
#pragma once

#include <cstdio>
#include <functional>

class CGraphicDC;

// Fills the context white, lets paint draw into it, saves it as a PNG named
// by prefix beside the report and writes the image line with its link. 0;
// -1 without a context or when the image is not saved, and then no line is
// written.
int html_dump_image(FILE* stream, CGraphicDC* dc, const char* prefix, const std::function<void(CGraphicDC*)>& paint);
