// The boring data file checkers of the later editions opened for their rules: each edition's
// checker with the operations every later edition has, the walk of a document written in a test
// (compact, so no layout text) with the edition's rule and, when asked, its schema master, and the
// lines of the reading's log that a check wrote.
#pragma once

#include "BoringFixture.h"

#include <lithonb/BoringDataFileChecker0210.h>
#include <lithonc/BoringDataFileChecker0300.h>
#include <lithond/BoringDataFileChecker0400.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckerCommonFunction.h>
#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/path.h>

#include <garnox/Evaluation.h>

#include <memory>
#include <string>
#include <vector>

namespace version_test {

namespace b = mlit_doboku_sekkei_BORING_H16_06;
namespace c = mlit_doboku_sekkei_BORING_H20_08;
namespace d = mlit_doboku_sekkei_BORING_H28_10;
using boring_test::kBedCategory;
using boring_test::message;
using boring_test::Report;

// The edition of each checker.
template <class Checker>
struct Edition;
template <>
struct Edition<b::BoringDataFileChecker0210> {
    static constexpr const char* key = "H16_06";
};
template <>
struct Edition<c::BoringDataFileChecker0300> {
    static constexpr const char* key = "H20_08";
};
template <>
struct Edition<d::BoringDataFileChecker0400> {
    static constexpr const char* key = "H28_10";
};

template <class Checker>
class Probe : public Checker {
public:
    explicit Probe(IRule* rule) : Checker(rule, new CheckErrReporterImpl()) {}
    using Checker::check_FixedDataInFile;
    using Checker::check_FixedDataInSameFile;
    using Checker::checkDataFile;
    using Checker::checkFrom1To3_Or9;
    using Checker::checkIndependData_getTargetABElment;
    using Checker::checkTousuiCode;
    using Checker::getBoringDataDTDFileName;
    bool useSchema(const std::string& path) {
        this->m_pCommonFunction.reset(new CheckerCommonFunction(path));
        return this->m_pCommonFunction->initFunc();
    }
};

// The checkers of December 2008 and later, with their geology and combinations.
template <class Checker>
class GeologyProbe : public Probe<Checker> {
public:
    using Probe<Checker>::Probe;
    using Checker::checkGansekiTuchiConbiInfo;
    using Checker::getBoringHenseiGansouConbiCheckMst;
    using Checker::getBoringKaseiGansekiConbi1CheckMst;
    using Checker::getBoringKaseiGansekiConbi2CheckMst;
    using Checker::getBoringTaisekiGansouConbiCheckMst;
};

class VersionWalk : public boring_test::BoringFixture {
protected:
    // The rule of the edition's BORING.XML with the masters of this test's product: the pack stays
    // loaded from one test to the next (the test program links it), so its rule may still hold
    // the masters of an earlier test's product.
    RuleImpl* editionRule(const std::string& key) {
        RuleImpl* rule = loadBoringRule("BORING.XML", key);
        if (rule != nullptr && rule->getMaster(101) != nullptr && rule->getMaster(101)->getPath().rfind(masterFolder, 0) != 0) {
            for (unsigned int master : {101u, 102u, 103u, 111u, 116u, 117u}) rule->setMaster(master, nullptr);
            rule = loadBoringRule("BORING.XML", key);
        }
        EXPECT_NE(rule, nullptr) << key;
        return rule;
    }
    std::string editionFolder(const std::string& key) const {
        return rz::join(masterFolder, "DOBOKU/BORING/" + key);
    }
    // A document (CP932 text after the declaration) as the walk reads it.
    std::unique_ptr<XmlDOMDocument> document(const std::string& body) {
        const std::string path = rz::join(rz::test::makeTempDir("walk"), "BED.XML");
        rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + body);
        std::unique_ptr<XmlDOMDocument> loaded(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(loaded->load(path, false)) << path;
        return loaded;
    }
    // The walk of the document by the edition's checker, with the edition's data schema when asked;
    // its reports.
    template <class Checker>
    std::vector<Report> walk(const std::string& body, bool withSchema = false, IRoroz* target = nullptr) {
        const std::string key = Edition<Checker>::key;
        RuleImpl* rule = editionRule(key);
        std::unique_ptr<XmlDOMDocument> loaded = document(body);
        Probe<Checker> checker(rule);
        if (withSchema) {
            EXPECT_TRUE(checker.useSchema(rz::join(editionFolder(key), "BORING-DATA/SCHEMAMST.XML")));
        }
        checker.setTarget(target);
        Xcs270XmlNode root = loaded->getDocument().getDocumentElement();
        EXPECT_TRUE(checker.checkDataFile(root));
        return takeReports();
    }
    // A file beside the edition's schema master of BORING.XML, replaced (or removed when empty).
    void replaceBeside(const std::string& key, const std::string& name, const std::string& content) {
        const std::string path = rz::join(editionFolder(key), "BORING/" + name);
        if (content.empty()) {
            DeleteFileA(path.c_str());
        } else {
            rz::test::writeFile(path, content);
        }
    }

    static Report error(const char* number, const std::vector<std::string>& values = {}) {
        return Report{Evaluation::Error, message(kBedCategory, number, values)};
    }
};

// An element with its text, or empty.
inline std::string leafText(const std::string& name, const std::string& value) {
    return value.empty() ? "<" + name + "/>" : "<" + name + ">" + value + "</" + name + ">";
}

// One element with its text in a group of the title information.
inline std::string titleLeaf(const std::string& name, const std::string& value) {
    return "<ボーリング情報><標題情報><群>" + leafText(name, value) + "</群></標題情報></ボーリング情報>";
}

// Records of the core information.
inline std::string coreOf(const std::string& records, const std::string& totalName = "総掘進長") {
    return "<ボーリング情報><標題情報><ボーリング基本情報>" + leafText(totalName, "25.00") +
           "</ボーリング基本情報></標題情報><コア情報>" + records + "</コア情報></ボーリング情報>";
}

}  // namespace version_test
