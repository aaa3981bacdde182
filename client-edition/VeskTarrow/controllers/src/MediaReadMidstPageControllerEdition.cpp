// The client edition always asks for the next medium.
#include <tarrow/MediaReadMidstPageController.h>

bool MediaReadMidstPageController::findNumberedMedium(MediaReadPageBaseSubject*, MediaInfo&) { return false; }
