// Text lines laid out on A4 pages as a PDF file.
#pragma once

#include <string>
#include <vector>

// The PDF bytes of the lines, wrapped to the page width; in a Unicode font
// when one is installed, else in Helvetica with "?" for what it lacks.
// False with the reason when the PDF library fails.
bool pdf_render_lines(const std::vector<std::string>& lines, std::string* pdf, std::string* error);
