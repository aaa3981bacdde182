// The checker of boring data files opened for its rules: the element walk on a document written in
// a test (compact, so no layout text), with or without the shipped schema master of the data files,
// and the single value rules that no element of the pack selects.
#pragma once

#include "BoringFixture.h"

#include <lithona/BoringDataFileChecker.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckerCommonFunction.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <testkit/testkit.h>
#include <win32/path.h>

#include <memory>
#include <string>

namespace boring_test {

class WalkProbe : public mlit_doboku_sekkei_BORING_H15_07::BoringDataFileChecker {
public:
    explicit WalkProbe(IRule* rule) : BoringDataFileChecker(rule, new CheckErrReporterImpl()) {}
    using BoringDataFileChecker::checkCyujyozuKubun;
    using BoringDataFileChecker::checkDataFile;
    using BoringDataFileChecker::checkDay;
    using BoringDataFileChecker::checkFrom01To03;
    using BoringDataFileChecker::checkFrom01To13_Or99;
    using BoringDataFileChecker::checkFrom1To6_Or9;
    using BoringDataFileChecker::checkFrom1To8;
    using BoringDataFileChecker::checkMonth;
    using BoringDataFileChecker::checkProcessing;
    using BoringDataFileChecker::checkSampleExtractionCode;
    using BoringDataFileChecker::checkYear;
    bool useSchema(const std::string& path) {
        m_pCommonFunction.reset(new CheckerCommonFunction(path));
        return m_pCommonFunction->initFunc();
    }
};

// The walk of a document (CP932 text after the declaration) with the rule, on the target; its
// reports.
class BoringWalk : public BoringFixture {
protected:
    std::vector<Report> walk(IRule* rule, const std::string& body, IRoroz* target = nullptr, bool withSchema = true) {
        const std::string path = rz::join(rz::test::makeTempDir("walk"), "BED.XML");
        rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + body);
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(document->load(path, false)) << path;
        WalkProbe checker(rule);
        if (withSchema) {
            EXPECT_TRUE(checker.useSchema(schemaPath()));
        }
        checker.setTarget(target);
        Xcs270XmlNode root = document->getDocument().getDocumentElement();
        EXPECT_TRUE(checker.checkDataFile(root));
        return takeReports();
    }
    std::string schemaPath() const { return rz::join(masterFolder, "DOBOKU/BORING/H15_07/BORING-DATA/SCHEMAMST.XML"); }
};

}  // namespace boring_test
