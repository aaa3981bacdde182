// The worker's log "XTQ_Morphex.log" in the private temporary folder: made anew at every start (an
// earlier one deleted, never written through a link), one line per entry in CP932 ended by CR LF,
// each written out at once. When it cannot be made, lines are dropped and conversions go on.
#pragma once

#include <win32/filewriter.h>

#include <string>

class ConvertLog {
public:
    static const char* const kName;

    bool open();
    void line(const std::string& text);
    void close();
    bool isOpen() const { return file_.isOpen(); }
    static std::string path();

private:
    rz::FileWriter file_;
};
