// Hand-written PDF files for the tests, and their variants written by libqpdf (encryption with
// permission sets and passwords, object streams). Each fixture is written once per test program.
#pragma once

#include <string>
#include <vector>

namespace pdftest {

// A PDF file from object bodies (object n is objects[n - 1]) with a cross-reference table that
// matches, the given trailer entries and line end.
std::string buildPdf(const std::vector<std::string>& objects, const std::string& trailerEntries = "/Root 1 0 R",
                     const std::string& lineEnd = "\r\n", const std::string& header = "%PDF-1.4");
// A stream object body.
std::string stream(const std::string& dictionaryEntries, const std::string& data);

// The path of a fixture by name (see PdfFixtures.cpp for the list), written on first use.
std::string fixture(const std::string& name);
// Every fixture name.
const std::vector<std::string>& fixtureNames();

}  // namespace pdftest
