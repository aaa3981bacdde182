// What the ordering-documents checker and driver tests add to the checker fixture: the Dm
// managers of the product (hierarchy 15, objects 16, a work area 17 with "ImagePath" and
// "MediaMaxNum", logging 18 whose check log is the capture of the delivered one, and a schema
// manager 19 that knows no master, so that records find INDEX_T.XML's schema through manager 4),
// and Dm objects made by the Dm object manager as the reader makes them, with the kinds and
// roles of INDEX_T.XML's structure master: no reader is needed.
#pragma once

#include "CheckerFixture.h"

#include <moldo/DmCheckErrReporterImpl.h>

#include <string>
#include <utility>
#include <vector>

class DmHierarchyManager;
class DmLoggingManager;
class DmObjectManager;
class DmWorkAreaManager;

namespace moldo_test {

// Element values of a Dm record, in order; a name given more than once is a repeated element.
typedef std::vector<std::pair<std::string, std::string>> DmValues;

class DmCheckerFixture : public CheckerFixture {
protected:
    void SetUp() override;

    // An object of the kind with the structure master's roles for it (or `roles` when not 0)
    // and name, its XML data (when it has that role) laid out from the kind's schema section and
    // holding the values: each named element gets the values given for it.
    IRoroz* dmObject(unsigned int kind, const DmValues& values = {}, unsigned int roles = 0,
                     const std::string& name = std::string());
    // An object of the kind (with its structure-master roles, or `roles`) whose XML document is
    // `xml`, the CP932 text of one element, in place of the schema's layout.
    IRoroz* dmRecord(unsigned int kind, const std::string& xml, unsigned int roles = 0,
                     const std::string& name = std::string());
    // A file object (real-file role, and XML data when the kind has it) at the path of the
    // platform, named after its last component.
    IRoroz* dmFile(unsigned int kind, const std::string& path, unsigned int roles = 0);
    // The medium role (16) added with the number.
    void setMedium(IRoroz* object, unsigned int medium);

    // A checker of the class with a reporter of the ordering documents and the rows as its
    // parameters, run once on the object; answers its result and gives the findings it made.
    template <class Checker>
    bool runDmChecker(IRoroz* object, const std::vector<Row>& rows, std::vector<Finding>& findings) {
        return runChecker<Checker, DmCheckErrReporterImpl>(indexRule, object, rows, findings);
    }
    // A last checker of the class with the rows, fed the targets and run once; every report.
    template <class Checker>
    std::vector<CapturedEvent> runDmLastChecker(const std::vector<Row>& rows, const std::vector<IRoroz*>& targets) {
        return runLastChecker<Checker, DmCheckErrReporterImpl>(indexRule, rows, targets);
    }

    // The Dm work area's properties ("ImagePath" is the test's image folder, "MediaMaxNum" 1).
    Properties& dmProperties();

    DmHierarchyManager* dmHierarchy = nullptr;
    DmObjectManager* dmObjects = nullptr;
    DmWorkAreaManager* dmWorkArea = nullptr;
    DmLoggingManager* dmLogging = nullptr;
    std::string image;
};

}  // namespace moldo_test
