// A test started from a page, box or tool button: fired as the remote start
// is (AppFireTestStart), so that no test runs on a lost module link.
#pragma once

class CStatusEvent;
class CWnd;

// The popup id and flags of the refusal's error box.
inline constexpr int kScreenStartRefusedPopup = 43000;

// Fires the start of the port's test; on a lost module link refuses it with
// "Module link lost" in an error box over `owner` (when given). True when
// the start was fired, or when there is none to fire (a block not built).
bool BrennScreenStart(CStatusEvent* start, int port, CWnd* owner);

// That error box over `owner`, as the refusal shows it.
void BrennShowLinkLost(CWnd* owner);
