// storage: the command program behind the stored-files web pages.
#include "apps/storage/StorageMain.h"

int main(int argc, char** argv)
{
    return kesta_cgi_storage_main(argc, argv);
}
