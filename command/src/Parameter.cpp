#include <fennix/Parameter.h>

Parameter::~Parameter() = default;
