// A test started from a page, box or tool button: fired as the remote start
// is (AppFireTestStart), so that no test runs on a lost module link, and not
// fired when its write would be refused (another test running, a rule of the
// port's settings), so that the key says why rather than nothing.
#pragma once

#include <string>

class CStatusEvent;
class CWnd;

// The popup id and flags of the refusal's error box.
inline constexpr int kScreenStartRefusedPopup = 43000;

// Fires the start of the port's test; on a lost module link refuses it with
// "Module link lost", and a start the port's rules refuse (a trial of its
// write, CStatusEvent::WouldBeRefused) with the rule's message, in an error
// box over `owner` (when given). True when the start was fired, or when
// there is none to fire (a block not built). Called with no transaction of
// the calling thread open.
bool BrennScreenStart(CStatusEvent* start, int port, CWnd* owner);

// That error box over `owner`, as the refusal shows it.
void BrennShowLinkLost(CWnd* owner);
void BrennShowStartRefused(CWnd* owner, const std::string& reason);
