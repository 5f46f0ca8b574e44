// The unit's edition: the Wexa (customer) edition when the environment's
// OSTRUM_EDITION is "wexa", read the first time it is asked; else standard.
#pragma once

bool BrennIsWexaEdition();
// Sets the edition instead of the environment (a unit made up by a test).
void BrennSetWexaEdition(bool wexa);
