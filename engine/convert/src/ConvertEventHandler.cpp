#include <moldo/ConvertEventHandler.h>

ConvertEventHandler::~ConvertEventHandler() = default;

short ConvertEventHandler::getHandlerLevel() const { return 5; }
