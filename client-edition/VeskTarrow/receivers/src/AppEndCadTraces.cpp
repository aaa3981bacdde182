// The client edition leaves the outside CAD checker's and CAD programs' settings as they are when
// the work area is discarded.
#include <tarrow/AppEndReceiver.h>

void AppEndReceiver::clearCadCheckerTraces() {}
