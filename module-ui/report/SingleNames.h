// The single measurements' names tables (SingleNames.def): Table_names().
#pragma once

#include "module-ui/report/HtmlRows.h"

#define NAMES(Table, ...) const SHtmlNames& Table##_names();
#include "module-ui/report/SingleNames.def"

const SHtmlNames& AuxLine_names();
