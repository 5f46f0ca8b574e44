// records feature: the feature store types with the class the store manager
// makes on each feature port, or a feature's sample records saved
// (FeatureRecords.cpp says which). argv[0] is the kind's word. 0, 1 when a
// record was not made, 2 for a wrong command.
#pragma once

int feature_records_main(int argc, char** argv);
