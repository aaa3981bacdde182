// The client edition's end of a complete reading: the wizard stays until it is finished.
#include <tarrow/MediaReadMidstPageObserver.h>

void MediaReadMidstPageObserver::finishAfterReading(unsigned int) {}
