#include "engine/measure/Complex.h"

const complex complex::i(0.0, 1.0);
const complex complex::j(0.0, 1.0);
