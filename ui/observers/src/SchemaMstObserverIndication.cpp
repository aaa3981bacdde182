// The general edition has no indication master: the management-item settings offer every
// guideline.
#include <tarrow/SchemaMstObserver.h>

bool SchemaMstObserver::loadIndicationMaster() { return true; }

bool SchemaMstObserver::isIndicatedSpec(const std::string&) { return true; }
