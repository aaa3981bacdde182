// The index packs' tests of media written from tables: the tables lie in the tables/ folder of
// each pack's own tests; IndexMedia checks a table's index file with a rule's check driver,
// IndexJob reads the table's medium whole with the medium-reading job. Both compare the check log
// with the findings the table lists (Evaluation::Info records aside).
#pragma once

#include "IndexPackFixture.h"

#include <samples/SampleMedia.h>

#include <moldo/RuleImpl.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>

#include <win32/path.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ostra_test {

// A table of the test program's own tables/ folder.
inline std::string tablePath(const std::string& table) { return std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/" + table; }

class IndexMedia : public IndexPackFixture {
protected:
    // The table's medium checked by the rule (the edition's own when none is given).
    void expectTableFindings(const std::string& table, RuleImpl* rule = nullptr,
                             const std::vector<unsigned int>& ids = {0, 4, 5}) {
        SCOPED_TRACE(table);
        std::vector<Finding> expected;
        IRoroz* index = indexFromTable(tablePath(table), expected, rule);
        ASSERT_NE(index, nullptr);
        if (rule == nullptr) rule = loadIndexRule(editionOf(table));
        EXPECT_TRUE(runChecks(rule, index, ids));
        EXPECT_EQ(takeFindings(), expected);
    }
    static std::string editionOf(const std::string& table) {
        const std::string text = rz::test::readFile(tablePath(table));
        const size_t at = text.find("edition\t");
        return text.substr(at + 8, 6);
    }
};

class IndexJob : public IndexPackJob {
protected:
    // The medium of a table in a folder of its own; fills its findings.
    std::string medium(const std::string& table, std::vector<Finding>& expected, std::string& edition) {
        const std::string folder = rz::test::makeTempDir("medium");
        writeMedium(tablePath(table), folder, expected, edition);
        return folder;
    }

    // Reads the media with data checking and check ids 0, 4 and 5 on; the job's exit code.
    int read(const std::vector<std::string>& media, const std::string& specClass, const std::string& key,
             const std::map<std::string, std::string>& extra = {}) {
        return IndexPackJob::read(media, specClass, key, {0, 4, 5}, "INDEX_D.XML", extra);
    }

    // A load-map row that reads INDEX_D.XML of the DTD version under the guideline class, key and control.
    void addLoadMapRow(const std::string& specClass, const std::string& key, const std::string& control,
                       const std::string& version, const std::string& base) {
        const std::string path = rz::join(masterFolder, "CONF/LOADMAP.XML");
        std::string text = rz::test::readFile(path);
        const std::string row = "<loadmapitem><管理ファイル名>INDEX_D.XML</管理ファイル名><DTDファイル名>INDE_D" + version +
                                ".DTD</DTDファイル名><DTDバージョン>" + version + "</DTDバージョン><フォルダ名/><XSLファイル名/>"
                                "<SPEC_CLASS>" + specClass + "</SPEC_CLASS><SPEC_KEY>" + key + "</SPEC_KEY><CONTROL_NAME>" +
                                control + "</CONTROL_NAME><RULE_ID>1</RULE_ID><適用要領基準>" + base +
                                "</適用要領基準></loadmapitem>";
        text.replace(text.find("</loadmap>"), 0, row);
        rz::test::writeFile(path, text);
        ASSERT_TRUE(commonMasters->setMasterType(3, path)) << "the load map read again";
    }

    // The table's medium read under the pack of its edition: a complete reading whose check log
    // holds the table's findings.
    void expectTable(const std::string& table, const std::map<std::string, std::string>& extra = {},
                     const std::string& specClass = kDesignClass, const std::string& key = "") {
        std::vector<Finding> expected;
        std::string edition;
        const std::string folder = medium(table, expected, edition);
        EXPECT_EQ(read({folder}, specClass, key.empty() ? edition : key, extra), 2) << logTail();
        EXPECT_EQ(records(), expected);
    }

    // The table's medium read whole under the guideline class and key: a complete reading with no
    // finding.
    void expectNoFindings(const std::string& table, const std::string& specClass, const std::string& key = "") {
        std::vector<Finding> expected;
        std::string edition;
        const std::string folder = medium(table, expected, edition);
        EXPECT_EQ(read({folder}, specClass, key.empty() ? edition : key), 2) << logTail();
        EXPECT_TRUE(records().empty());
    }

    // A second medium: the first one's index file and DTD with each (old, new) text replaced once.
    std::string secondMedium(const std::string& first,
                             const std::vector<std::pair<std::string, std::string>>& edits) {
        const std::string second = rz::test::makeTempDir("medium");
        for (const char* file : {"INDEX_D.XML", "INDE_D02.DTD"}) {
            std::string text = rz::test::readFile(rz::join(first, file));
            for (const auto& edit : edits) {
                const std::string::size_type at = text.find(edit.first);
                if (at != std::string::npos) text.replace(at, edit.first.size(), edit.second);
            }
            rz::test::writeFile(rz::join(second, file), text);
        }
        return second;
    }

    // The index-file objects in the delivery tree.
    unsigned int indexFiles() {
        RorozIDFilter filter(kIndexKind, true);
        NodeIterator walk(hierarchy->getRoot(), true, &filter);
        unsigned int files = 0;
        while (walk.getNext() != nullptr) ++files;
        return files;
    }
};

}  // namespace ostra_test
