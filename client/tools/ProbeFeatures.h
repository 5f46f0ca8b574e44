// ipc-probe's feature commands: the store service on the engine address and
// the data card under the root prefix.
#pragma once

#include <string>

// Saves the XML sample profile with text under name on the store service,
// lists the names there and loads it back; 0 when it came back whole.
int probeStore(const std::string& name, const std::string& text);
// Detects the card, prints its type and signal text, and writes the dial-up
// scripts of port 1005 from the access-point name, user and password; 0
// when a card was found and the scripts were written.
int probeDataCard(const std::string& apn, const std::string& user, const std::string& password);
