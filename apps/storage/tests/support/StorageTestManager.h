// storage in process with a store manager of the tests: the module's, plus
// an XML result with OEM and advanced-save records (0, 12001) and the XML
// sample profile (0, 10001) as search types, a profile type whose built-in
// default is listed as locked (0, 10020), and BERT reports (0, 32001) that
// run a test's step between the listing and the change of a file.
#pragma once

#include "apps/storage/StorageMain.h"

#include <functional>

namespace storagetest {

// Run when a BERT report is about to be loaded, deleted or renamed (null:
// nothing), with the stored name.
extern std::function<void(const char* name)> g_onBertChange;

// The operations object with the tests' manager.
CKestaCGIStorage* allocTestStorage(int argc, char** argv);
// The operations object without a store manager.
CKestaCGIStorage* allocBareStorage(int argc, char** argv);

}  // namespace storagetest
