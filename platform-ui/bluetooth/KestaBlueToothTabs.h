// The Bluetooth page's tabs and the service detection dialog.
#pragma once

#include "platform-ui/bluetooth/KestaBTHSrvDetectDlg.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Connect.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Scan.h"
