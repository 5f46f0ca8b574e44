// records ip: the network setup, IP test profile and result records through
// the platform store manager (IpRecords.cpp says the commands). argv[0] is
// the kind's word. 0, 1 when a record was not made, 2 for a wrong command.
#pragma once

int ip_records_main(int argc, char** argv);
