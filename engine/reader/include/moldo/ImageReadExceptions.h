// How a reading ends early: the user cancelled it (ImageReadCancelException), the reading of the
// remaining media stops and the work is finished with what was read (ImageReadSuspendException),
// or a medium that was asked for never came (ImageReadInternalCancelException).
#pragma once

#include <exception>

class ImageReadCancelException : public std::exception {};

class ImageReadSuspendException : public std::exception {};

class ImageReadInternalCancelException : public std::exception {};
