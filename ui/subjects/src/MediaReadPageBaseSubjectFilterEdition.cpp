// The general edition's ordering-documents pages: the sheet pages 10 to 16.
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

bool MediaReadPageBaseSubjectFilter::IsDrawing(CommandParameter* parameter) {
    const unsigned int index = getTParameter<unsigned int>(parameter, "GeneralUint")->getValue();
    const unsigned int page = index == 0 ? 0 : index + 1;
    return page >= 10 && page <= 16;
}
