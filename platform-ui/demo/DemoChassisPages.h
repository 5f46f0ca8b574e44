// The chassis pages of the demo, which no factory of the shell makes: page
// 31013 the panel configuration for the demo's application (1 when 0),
// which logs the test modes it listed and the port sets tapped; page 31014
// a summary of three applications.
#pragma once

class CMainPage;

// The page of the id, or null for another one.
CMainPage* allocDemoChassisPage(int pageId, int appIndex);
