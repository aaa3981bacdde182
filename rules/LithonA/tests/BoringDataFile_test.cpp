// The check of one boring exchange data file from start to end: the copy validated against the
// guideline's DTD whatever the file declares, what reaches the walk and what is a finding of its
// own ("1" not examined, "2" not valid, both Evaluation::Warning), the return values, and files that must not
// bring the check down.
#include "BoringWalk.h"

#include <lithona/BoringDataFileChecker.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleImpl.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <string>
#include <vector>

namespace {

using boring_test::bedXml;
using boring_test::BoringWalk;
using boring_test::boringRecord;
using boring_test::kBedCategory;
using boring_test::message;
using boring_test::Report;
using boring_test::WalkProbe;

class BoringDataFile : public BoringWalk {
protected:
    void SetUp() override {
        BoringWalk::SetUp();
        rule = loadBoringRule();
        ASSERT_NE(rule, nullptr);
    }
    // The check of the file (a boring record of serial 1 whose data file it is); its reports.
    std::vector<Report> check(const std::string& name, const std::string& content, int* returned = nullptr,
                              const std::string& serial = "1") {
        const std::string path = content.empty() ? rz::join(medium, name) : writeMediumFile(name, content);
        IRoroz* target = boringObject(boringRecord(serial), path);
        WalkProbe checker(rule);
        EXPECT_TRUE(checker.check(target));
        if (returned != nullptr) *returned = checker.getReturnValue();
        return takeReports();
    }
    RuleImpl* rule = nullptr;
    static Report notValid() { return Report{Evaluation::Warning, message(kBedCategory, "2")}; }
};

TEST_F(BoringDataFile, AFileThatFollowsTheGuidelineRaisesNothing) {
    int returned = 0;
    EXPECT_EQ(check("BED0001.XML", bedXml(), &returned), std::vector<Report>{});
    EXPECT_EQ(returned, 1);
    // the extension in any case; the findings of the walk are the file's
    EXPECT_EQ(check("BED0002.xml", bedXml({{"経度_度", "99"}, {"ボーリング連番", "2"}}), &returned, "2"),
              (std::vector<Report>{{Evaluation::Warning, message(kBedCategory, "37", {"経度_度", "99"})},
                                   {Evaluation::Error, message(kBedCategory, "16", {"経度_度"})}}));
    EXPECT_EQ(returned, 1);
}

TEST_F(BoringDataFile, WhatIsNotExaminedRaisesNothingOrOneCaution) {
    int returned = 0;
    // not an XML file: nothing
    EXPECT_EQ(check("BED0001.TXT", "text", &returned), std::vector<Report>{});
    EXPECT_EQ(returned, 10);
    // gone from the medium: left for the next medium
    EXPECT_EQ(check("BED0009.XML", "", &returned), std::vector<Report>{});
    EXPECT_EQ(returned, 11);
    // a target without its record: not examined
    IRoroz* bare = builder->makeRecord(5005, "<x/>", ROLE_REALFILE, 2, "BED0001.XML");
    bare->eraseRole(ROLE_XMLDATA);
    WalkProbe checker(rule);
    EXPECT_TRUE(checker.check(bare));
    EXPECT_EQ(checker.getReturnValue(), 10);
    EXPECT_EQ(takeReports(), (std::vector<Report>{{Evaluation::Warning, message(kBedCategory, "1")}}));
}

TEST_F(BoringDataFile, OnlyTheGuidelinesDtdJudgesTheFile) {
    const struct {
        const char* name;
        std::string content;
        bool valid;
    } cases[] = {
        {"dtd named from a folder above", bedXml({}, "", "<!DOCTYPE ボーリング情報 SYSTEM \"..\\..\\BED0201.DTD\">"), true},
        {"dtd on the network", bedXml({}, "", "<!DOCTYPE ボーリング情報 SYSTEM \"http://example.invalid/X.DTD\">"), false},
        {"external entity",
         bedXml({{"調査名", "&x;"}}, "", "<!DOCTYPE ボーリング情報 SYSTEM \"BED0201.DTD\" [<!ENTITY x SYSTEM \"/etc/hostname\">]>"),
         false},
        {"not well formed", bedXml().substr(0, 400), false},
        {"an element the DTD lacks", bedXml({}, "<余分な要素/>"), false},
        {"another version", [] {
             std::string xml = bedXml();
             return xml.replace(xml.find("2.01"), 4, "2.10");
         }(), false},
    };
    for (const auto& c : cases) {
        int returned = 0;
        EXPECT_EQ(check("BED0001.XML", c.content, &returned), c.valid ? std::vector<Report>{} : std::vector<Report>{notValid()})
            << c.name;
        EXPECT_EQ(returned, c.valid ? 1 : 12) << c.name;
    }
    // the checks' own folders are gone
    std::vector<rz::FolderEntry> entries;
    rz::listFolder(rz::tempFolder(), entries);
    for (const rz::FolderEntry& entry : entries) {
        EXPECT_NE(entry.name.rfind("bedcheck-", 0), 0u) << entry.name;
    }
}

TEST_F(BoringDataFile, ALongRunOfRecordsIsWalkedWithoutRecursion) {
    std::string records;
    records.reserve(100000 * 90);
    for (int i = 0; i < 100000; ++i) records += "<色調><色調_下端深度>1.00</色調_下端深度><色調_色調名>灰</色調_色調名></色調>";
    int returned = 0;
    EXPECT_EQ(check("BED0001.XML", bedXml({}, boring_test::layerRecord() + records), &returned), std::vector<Report>{});
    EXPECT_EQ(returned, 1);
}

TEST_F(BoringDataFile, ValuesThatAreNoNumbersAreNotCompared) {
    const std::string core =
        "<観察記事><観察記事_上端深度>1a</観察記事_上端深度><観察記事_下端深度>0.50</観察記事_下端深度><観察記事_記事>砂"
        "</観察記事_記事></観察記事><標準貫入試験><標準貫入試験_開始深度>1.15</標準貫入試験_開始深度>"
        "<標準貫入試験_0_10打撃回数>10</標準貫入試験_0_10打撃回数><標準貫入試験_0_10貫入量>10</標準貫入試験_0_10貫入量>"
        "<標準貫入試験_10_20打撃回数>10</標準貫入試験_10_20打撃回数><標準貫入試験_10_20貫入量>10</標準貫入試験_10_20貫入量>"
        "<標準貫入試験_20_30打撃回数>10</標準貫入試験_20_30打撃回数><標準貫入試験_20_30貫入量>10</標準貫入試験_20_30貫入量>"
        "<標準貫入試験_合計打撃回数>99999999999999999999</標準貫入試験_合計打撃回数><標準貫入試験_合計貫入量>30"
        "</標準貫入試験_合計貫入量><標準貫入試験_備考>なし</標準貫入試験_備考></標準貫入試験>";
    const std::vector<Report> reports = check("BED0001.XML", bedXml({}, boring_test::layerRecord() + core));
    // the format of the depth and of the count is all that is said of them
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].message.rfind("【観察記事_上端深度】 ", 0), 0u) << reports[0].message;
    EXPECT_EQ(reports[1].message.rfind("【標準貫入試験_合計打撃回数】 ", 0), 0u) << reports[1].message;
}

}  // namespace
