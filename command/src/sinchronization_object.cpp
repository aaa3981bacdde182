#include <fennix/sinchronization_object.h>

sinchronization_object::~sinchronization_object() = default;
