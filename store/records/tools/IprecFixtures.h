// The named fixtures of records ip: network setups as a user would make them.
#pragma once

class CKestaProfile_NetSetup;

// Fills a setup that holds its defaults after the fixture name; the PPPoE
// password (may be empty) for the fixtures that take one. False for an
// unknown name.
bool iprec_fill(const char* fixture, const char* password, CKestaProfile_NetSetup* setup);
// The names, one a line, with what each sets.
void iprec_list_fixtures();
