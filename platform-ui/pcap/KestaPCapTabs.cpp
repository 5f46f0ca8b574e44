/*
 * Places a result tab's window in its host, and answers a request for a capture record with a
 * pointer to the record itself, not a copy.
 */
#include "platform-ui/pcap/KestaPCapTabs.h"

#include "base/qolog.h"

int kestaPCapPlaceTab(CTabControl* host, int id, CWnd* tab)
{
    if (host->placeChild(tab, id) != 0) {
        quorlog(0, "tab(%d) not made!(ret=%d)", id, 11);
        return -1;
    }
    return 0;
}

int kestaPCapRecord(int hostPort, int port, int type, void* record, int recordSize, void** data, int* size, int* flag)
{
    if (port != hostPort || type != KESTA_PCAP_RESULT_TYPE || !record)
        return -1;
    // Each of the three outputs may be null and is then left out.
    if (data)
        *data = record;
    if (size)
        *size = recordSize;
    if (flag)
        *flag = 0;
    return 0;
}
