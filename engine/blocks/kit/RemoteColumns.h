// Column values of the remote-object tables (RemoteRows.inc).
#pragma once

// How a number query answers.
constexpr bool kDecimal = false;
constexpr bool kHexadecimal = true;
