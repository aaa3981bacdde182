#include <garnox/Filter.h>

Filter::~Filter() = default;
