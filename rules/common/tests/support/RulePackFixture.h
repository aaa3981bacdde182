// What the rule packs' tests share: a test product with the shipped master copied into its master
// folder (plus what a test adds), the managers a check run needs (1, 2, 3 with the common masters of
// ROROZ.XML, 4, 7 with a work area, 9 with the check log captured, 21), rules loaded through the
// rules factory from the shipped spec definitions, media written from sample tables, the findings
// of a check run; and, for a whole reading, the job's further managers, the run on its worker and
// the check list it keeps.
#pragma once

#include "CaptureAppender.h"
#include "CheckRows.h"
#include "RecordBuilder.h"
#include "ScriptedThread.h"

#include <ManagerRegistryFixture.h>

#include <samples/SampleMedia.h>

#include <testkit/testkit.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CheckLogAppender;
class CommonMasterManager;
class HierarchyManager;
class IRoroz;
class IRule;
class ImageOperator;
class LoggingManager;
class ObjectManager;
class RorozManager;
class RuleImpl;
class RulesFactoryImpl;
class WorkAreaManager;

namespace rulepack_test {

extern const char* const kDesignClass;  // "国土交通省/土木/設計"

using moldo_test::Finding;
using moldo_test::makeParam;
using moldo_test::Row;

// The item-check master admits only the guidelines it lists for a class: a guideline installed
// beside the shipped ones is listed alone and with the date of its edition (`date`), as the
// shipped ones are. A master folder without the file withholds nothing and is left so. False,
// with `error`, when the file cannot be read or written.
bool admitInItemChecks(const std::string& masterFolder, const std::string& classPath, const std::string& control,
                       const std::string& date, std::string& error);

// The text of a category and number of the product's message master, filled with one value.
std::string messageOf(const std::string& category, const std::string& number, const std::string& value = "");
// The finding of a sample table as the checks record it: item, content, evaluation and message
// (from the product's message master, or as the table writes it).
Finding tableFinding(const roroz_samples::Finding& finding);

class RulePackFixture : public brume_test::ManagerRegistryFixture {
protected:
    RulePackFixture() : ManagerRegistryFixture(8300) {}
    void SetUp() override;
    void TearDown() override;

    // The rule of a spec of the shipped definitions (or of one a test added) under the guideline class.
    RuleImpl* loadRule(const std::string& key, const std::string& control, const std::string& ruleID,
                       const std::string& specClass = kDesignClass);
    // Runs the rule's check driver (role 2) on the object with the switches of `switched` set: on
    // for the ids of `on`, off for the others.
    bool runChecks(IRule* rule, IRoroz* object, const std::vector<unsigned int>& on,
                   const std::vector<unsigned int>& switched);
    // The medium of a table (its path, UTF-8 text) written into `folder`; fills its findings (a
    // finding without number has its message as argument) and its edition.
    bool writeMedium(const std::string& table, const std::string& folder, std::vector<Finding>& expected,
                     std::string& edition);
    // The same for a table of several media: the folder of each medium (DISK<n> below `folder`
    // when the table has medium rows), medium 1 first; none when the table is refused.
    std::vector<std::string> writeMedia(const std::string& table, const std::string& folder,
                                        std::vector<Finding>& expected, std::string& edition);
    // The XML-contents findings captured so far (Evaluation::Info records aside), then forgotten.
    std::vector<Finding> takeFindings();
    // Every captured check-log event, then forgotten.
    std::vector<moldo_test::CapturedEvent> takeEvents();
    // The lines of Roroz.log that hold the text.
    std::vector<std::string> logLinesWith(const std::string& text) const { return logLinesHolding(text, false); }

    std::string work;
    LoggingManager* logging = nullptr;
    HierarchyManager* hierarchy = nullptr;
    ObjectManager* objects = nullptr;
    WorkAreaManager* workArea = nullptr;
    CommonMasterManager* commonMasters = nullptr;
    RulesFactoryImpl* rules = nullptr;
    std::unique_ptr<moldo_test::RecordBuilder> builder;
    std::vector<moldo_test::CapturedEvent> events;
};

// A whole reading by the medium-reading job: the managers it needs besides the fixture's, and the
// check list it saves with the work area in place of the captured check log.
class RulePackJob : public RulePackFixture {
public:
    RulePackJob();
    ~RulePackJob() override;

protected:
    void SetUp() override;
    void TearDown() override;

    // Reads the media (the first given, the others answered when asked for by the management file
    // of `answerFile` on them) with data checking and the check ids `checks` on; the job's exit
    // code. The extra settings come last and may switch a check off again.
    int read(const std::vector<std::string>& media, const std::string& specClass, const std::string& key,
             const std::vector<unsigned int>& checks, const std::string& answerFile,
             const std::map<std::string, std::string>& extra = {});
    // Every check record of the run but Evaluation::Info ones, in the comparable form.
    std::vector<Finding> records();
    // The system log's last lines, to tell why a reading failed.
    std::string logTail() const;

    std::unique_ptr<ImageOperator> job;
    moldo_test::ScriptedThread thread;
    CheckLogAppender* checkList = nullptr;
};

}  // namespace rulepack_test
