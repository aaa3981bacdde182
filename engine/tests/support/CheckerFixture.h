// What the checker and driver tests share: the mini guideline's rule for INDEX_T.XML loaded (so
// records find their schema master), a work area, the check list replaced by a capture, a record
// builder, check parameters written as rows, and the findings of a run in a comparable form.
#pragma once

#include "CaptureAppender.h"
#include "CheckRows.h"
#include "MiniGuideline.h"
#include "RecordBuilder.h"

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckMessage.h>
#include <moldo/RuleImpl.h>

#include <win32/path.h>
#include <win32/text.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class CheckerParam;

namespace moldo_test {


// The message of the category and number in the fixture's master 7, formatted with the values.
std::string messageOf(const std::string& category, const std::string& number,
                      const std::vector<CheckMessage::Value>& values = {});

class CheckerFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A checker of the class with the rows as its parameters, run once on the object; answers
    // its result and gives the findings it made.
    template <class Checker, class Reporter = CheckErrReporterImpl>
    bool runChecker(IRule* rule, IRoroz* object, const std::vector<Row>& rows, std::vector<Finding>& findings) {
        Checker checker(rule, new Reporter);
        checker.setParam(makeParam(rows));
        const bool result = checker.check(object);
        findings = takeFindings();
        return result;
    }
    // A last checker of the class with the rows as its parameters, fed the targets and run once
    // as the reading does at its end; gives every report it made.
    template <class Checker, class Reporter = CheckErrReporterImpl>
    std::vector<CapturedEvent> runLastChecker(IRule* rule, const std::vector<Row>& rows, const std::vector<IRoroz*>& targets) {
        Checker checker(rule, new Reporter);
        checker.setParam(makeParam(rows));
        for (IRoroz* target : targets) checker.appentTarget(target);
        EXPECT_TRUE(checker.action());
        return takeReports();
    }
    // Master 7 replaced by one whose records cannot be read.
    void useUnreadableMessageMaster();
    // A data record (kind 1204, section 2) whose record element holds the elements.
    IRoroz* dataRecord(const std::string& elements);

    // The XML-contents findings captured so far (other reports are left out), then forgotten.
    std::vector<Finding> takeFindings();
    // Every captured check report record, then forgotten.
    std::vector<CapturedEvent> takeReports();

    RuleImpl* indexRule = nullptr;
    std::string work;
    std::vector<CapturedEvent> reports;
    std::unique_ptr<RecordBuilder> builder;
};

}  // namespace moldo_test
