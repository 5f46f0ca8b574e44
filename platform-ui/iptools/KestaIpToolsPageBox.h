// A results tab's page box stepped by the user: the box shows the chosen
// page and the port's UI-settings block keeps it (a "chosen by hand" word
// and the page), so the next report stays on that page.
#pragma once

class CHorizSpinBox;
struct stIPC_IPTOOLS_uiprof;

// 1 when the step chose a page, else 0 (no box, or no page chosen).
int kestaIpToolsPageStepped(CHorizSpinBox* box, stIPC_IPTOOLS_uiprof* ui, int chosenWord, int pageWord);
