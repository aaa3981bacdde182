// The client edition's reader adds its loading and pair checks. At the end of a complete reading
// the wizard stays until it is finished. A cancelled reading starts again from the client wizard's
// design page; a failed one is said in every mode, and the page stays where it is.
#include <tarrow/MediaReadMidstPageObserver.h>

#include <veskmoldo/VeskImageOperator.h>

ImageOperator* MediaReadMidstPageObserver::createImageOperator(Properties* request) {
    return new VeskImageOperator(request);
}

void MediaReadMidstPageObserver::finishAfterReading(unsigned int) {}

int MediaReadMidstPageObserver::pageAfterCancel() { return 0; }

bool MediaReadMidstPageObserver::saysReadFailure() { return true; }

bool MediaReadMidstPageObserver::stopsAfterFailure() { return false; }
