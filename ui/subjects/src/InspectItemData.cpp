#include <tarrow/InspectItemData.h>

InspectItemData::~InspectItemData() = default;
