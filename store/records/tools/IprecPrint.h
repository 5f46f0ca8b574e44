// A network setup printed field by field, "block.field value" a line, as
// the blocks' field tables give them; passwords show a mask.
#pragma once

#include <cstdio>

class CKestaProfile_NetSetup;

void iprec_print(FILE* out, CKestaProfile_NetSetup* setup);
