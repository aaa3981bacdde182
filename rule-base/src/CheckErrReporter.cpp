/*
 * A reporter that does nothing: each of its four report calls ignores its arguments and answers
 * true, so a checker can hold one and report to it with no effect. IDataChecker deletes the
 * reporter it was given, so each one belongs to one checker.
 */
#include <axiomet/CheckErrReporter.h>

CheckErrReporter::CheckErrReporter() = default;

CheckErrReporter::CheckErrReporter(const CheckErrReporter& other) = default;

CheckErrReporter& CheckErrReporter::operator=(const CheckErrReporter& other) = default;

CheckErrReporter::~CheckErrReporter() = default;

bool CheckErrReporter::createReport_FileComposition(IRoroz*, const std::string&, const std::string&) { return true; }

bool CheckErrReporter::createReport_XMLComposition(IRoroz*, const std::string&, const std::string&) { return true; }

bool CheckErrReporter::createReport_FileContents(IRoroz*, const std::string&, const std::string&) { return true; }

bool CheckErrReporter::createReport_XMLContents(IRoroz*, const std::string&, const std::string&, const std::string&,
                                                const std::string&) {
    return true;
}
