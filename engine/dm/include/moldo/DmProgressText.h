// The record the ordering-documents job hands with a progress text (1127): the item, its value
// and the text to show.
#pragma once

#include <string>

struct DmProgressText {
    unsigned long item;
    unsigned long value;
    const std::string* text;
};
