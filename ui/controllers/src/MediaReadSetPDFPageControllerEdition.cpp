// The general edition's PDF settings page is a page of the reading wizard: it translates no
// message of its own.
#include <tarrow/MediaReadSetPDFPageController.h>

bool MediaReadSetPDFPageController::PreTranslateMessage(MSG*) {
    return false;
}
