#include <axiomet/AbstractIRule.h>

AbstractIRule::AbstractIRule() = default;

AbstractIRule::AbstractIRule(const AbstractIRule& other) = default;

AbstractIRule& AbstractIRule::operator=(const AbstractIRule& other) = default;

AbstractIRule::~AbstractIRule() = default;

bool AbstractIRule::replaceMaster(unsigned int, IMaster*) { return false; }
