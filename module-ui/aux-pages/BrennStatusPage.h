// What the module's init and exit pages share: a heading over the page's
// first row and a framed status field lying over that row.
#pragma once

class CWnd;

// The status field's id.
constexpr int BRENN_STATUS_ID = 101;

// Makes the heading (id 0), one row high across the page, and the empty
// framed status field, one label width wide at one label width from the
// left (30 per cent of the client width); the kit's 1/0 of making them.
int BrennCreateStatusFields(CWnd* page, const char* heading);
// Shows the text in the status field (nothing without it).
void BrennSetStatus(CWnd* page, const char* text);
