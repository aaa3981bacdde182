// Private to the platform: the named printers behind CreateDC and where their documents go.
#pragma once

#include <win32/types.h>

#include <string>

namespace rz::gdi {

// Pixels per inch of every named printer.
constexpr int kPrinterDpi = 600;

bool printerExists(const std::string& name);
// Hands the finished PDF `file` of a job named `title` to `printer`: the PDF printer copies it into
// its folder as "<title>.pdf" (" (2)", " (3)"… when the name is taken; never over a file) and
// answers the new file in `written`; a CUPS destination receives it as one job. False with
// `error` set when nothing was delivered (and then no part of a file is left behind).
bool deliver(const std::string& printer, const std::string& file, const std::string& title, std::string& written,
             DWORD& error);

}  // namespace rz::gdi
