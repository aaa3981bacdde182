// The filters of the check-result window's subjects. None of them takes a request: the window
// changes only when it is built and when the user sorts or ticks a page. The page's filter
// gathers the page's findings from the check log when the page starts.
#pragma once

#include <fennix/SubjectFilter.h>

class DataCheckResultViewSubjectFilter : public SubjectFilter {
public:
    explicit DataCheckResultViewSubjectFilter(Subject* subject);
    ~DataCheckResultViewSubjectFilter() override;
    bool get(CommandParameter* parameter) override;        // false
    bool isInclude(CommandParameter* parameter) override;  // false
};

class DataCheckResultTabSubjectFilter : public SubjectFilter {
public:
    explicit DataCheckResultTabSubjectFilter(Subject* subject);
    ~DataCheckResultTabSubjectFilter() override;
    bool get(CommandParameter* parameter) override;        // false
    bool isInclude(CommandParameter* parameter) override;  // false
    bool initUpdate() override;                            // true
};

class DataCheckResultPageSubjectFilter : public SubjectFilter {
public:
    explicit DataCheckResultPageSubjectFilter(Subject* subject);
    ~DataCheckResultPageSubjectFilter() override;
    bool get(CommandParameter* parameter) override;        // false
    bool isInclude(CommandParameter* parameter) override;  // false
    // Refills the page's findings: every report of the check log whose "CheckType" is the page's
    // check type, in the log's order; the client edition's leaves out notes and writes each
    // finding's "NO", 1, 2, … in that order. False (an empty page, logged) when the logging manager has
    // no check log; BrumeException when there is no logging manager.
    bool initUpdate() override;
};
