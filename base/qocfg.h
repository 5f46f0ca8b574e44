// The whole qocfg base library.
#pragma once

#include "base/kesta_rsa.h"
#include "base/kestacfg.h"
#include "base/qofs.h"
#include "base/qolog.h"
#include "base/qoproc.h"
