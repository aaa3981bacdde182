// The client edition's pages: no page belongs to the ordering documents, so Cancel always asks
// about the reading.
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

bool MediaReadPageBaseSubjectFilter::IsDrawing(CommandParameter* parameter) {
    // the page index is still required, as every page command requires it
    getTParameter<unsigned int>(parameter, "GeneralUint");
    return false;
}
