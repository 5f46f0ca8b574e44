// Steps the ping and trace-route tabs share: the start's reachability
// check with its information box, and a sub-tab made over the tab's client
// area with its id kept in one of the port's UI-settings words.
#pragma once

class CKestaIpTools_Base;
class CWnd;

// 0 when the destination can be reached; else 12 after the information
// box naming a missing gateway or DNS server, or 11 without a box.
int kestaIpTestReachStep(CKestaIpTools_Base* tab, const char* destination);

// Replaces the tab's child `id` by `sub` over the client area and writes
// id into UI word `word`. 0, or -1 (sub deleted) when it cannot be made.
int kestaIpTestCreateSub(CKestaIpTools_Base* tab, CWnd* sub, int id, int word);
