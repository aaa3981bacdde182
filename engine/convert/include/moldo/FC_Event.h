// One event of the conversion client: a message of the worker ("#FE#", "#CE#"...) or the local
// end of a reading ("#CV#" "IMAGEREAD_END"), with the body split at TAB, the progress of a
// finished file and the object that the attach handler updated for it.
#pragma once

#include <string>
#include <vector>

struct FC_Event {
    FC_Event();
    FC_Event(const std::string& code, const std::string& body, int index, int count);

    // Splits the body at TAB (double-byte aware, empty fields kept); no field for an empty body.
    void parse();

    std::string code;
    std::string body;
    std::vector<std::string> fields;
    int index;
    int count;
    // Written by the attach handler for the handlers that follow it.
    unsigned int objectId;
};
