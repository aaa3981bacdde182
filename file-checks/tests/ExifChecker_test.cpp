// The photograph check: JPEGs built with libexif (model or date missing, a date of another form,
// another day than the record's, no Exif, a PNG by a JPEG's name, a file under 12 bytes, a cut
// APP1 segment), and the credibility check with a scripted hash program, its totals and the
// shipped stand-in.
#include "FileKindKit.h"
#include "PhotoRecords.h"

#include <sentrel/ExifChecker.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/IMaster.h>
#include <garnox/Evaluation.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/profile.h>

#include <libexif/exif-data.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace sentrel_test;

namespace {

void addAscii(ExifData* data, ExifIfd ifd, ExifTag tag, const std::string& text) {
    ExifEntry* entry = exif_entry_new();
    entry->tag = tag;
    entry->format = EXIF_FORMAT_ASCII;
    entry->components = text.size() + 1;
    entry->size = static_cast<unsigned int>(text.size() + 1);
    entry->data = static_cast<unsigned char*>(std::malloc(entry->size));
    std::memcpy(entry->data, text.c_str(), entry->size);
    exif_content_add_entry(data->ifd[ifd], entry);
    exif_entry_unref(entry);
}

// A JPEG of SOI, an APP1 "Exif" segment written by libexif (without the entries given empty) and
// EOI; only the first `keep` bytes of the segment's data are written (its length stays).
std::string jpeg(const std::string& model, const std::string& date, size_t keep = std::string::npos) {
    ExifData* data = exif_data_new();
    exif_data_set_byte_order(data, EXIF_BYTE_ORDER_INTEL);
    if (!model.empty()) addAscii(data, EXIF_IFD_0, EXIF_TAG_MODEL, model);
    if (!date.empty()) addAscii(data, EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL, date);
    unsigned char* bytes = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data, &bytes, &size);
    std::string app1(reinterpret_cast<char*>(bytes), size);
    std::free(bytes);
    exif_data_unref(data);
    const size_t length = app1.size() + 2;
    std::string file = "\xFF\xD8\xFF\xE1";
    file += static_cast<char>(length >> 8);
    file += static_cast<char>(length & 0xFF);
    file += app1.substr(0, keep);
    return file + "\xFF\xD9";
}

std::string plainJpeg() { return std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xD9", 22); }

class ExifCheckerTest : public FileKindFixture {
protected:
    void SetUp() override {
        FileKindFixture::SetUp();
        folder = rz::test::makeTempDir("photo");
        ExifChecker::setHashProgramWait(20000);
        totals = rz::join(rz::tempFolder(), "_DENHASH.ini");
        DeleteFileA(totals.c_str());
    }
    void TearDown() override {
        DeleteFileA(totals.c_str());
        if (rules) {
            CoreMain::getInstance()->appendManager(rules->getType(), nullptr);
            delete rules;
            delete rule;
            delete schema;
        }
        FileKindFixture::TearDown();
    }

    std::string photo(const std::string& name, const std::string& bytes) {
        const std::string path = rz::join(folder, name);
        rz::test::writeFile(path, bytes);
        return path;
    }

    // The date check alone, or the credibility check alone.
    void dateCheckOnly() { writeSettings(setting("12", "1") + setting("13", "0")); }
    void credibilityOnly() { writeSettings(setting("12", "0") + setting("13", "1")); }
    static std::string setting(const char* condition, const char* value) {
        return std::string("<masteritem><対象>詳細設定</対象><条件>") + condition + "</条件><データ>" + value +
               "</データ><表示/></masteritem>";
    }

    // A rules factory whose rule knows the shooting-date element, and the object's record.
    IRoroz* withRecordDate(IRoroz* object, const std::string& date) {
        if (!rules) {
            const std::string path = rz::join(folder, "SCHEMA.XML");
            rz::test::writeFile(path, kPhotoSchema);
            schema = new IMaster(MASTER_TYPE{product, MASTER_SCHEMA});
            EXPECT_TRUE(schema->load(path, true));
            rule = new SchemaRule(schema);
            rules = new OneRuleFactory(MANAGER_TYPE{product, 21}, rule);
            CoreMain::getInstance()->appendManager(rules->getType(), rules);
        }
        object->addRole(new TableXmlData({{"撮影年月日", date}}));
        return object;
    }

    bool run(IRoroz* object, size_t groups = 1, IDataDiskLastChecker::ReturnValue* returned = nullptr) {
        ExifChecker checker(nullptr, new KeepingReporter(findings));
        std::vector<CheckerItems*> list;
        for (size_t i = 0; i < groups; ++i) list.push_back(group(kFileKind));
        giveGroups(checker, list);
        checker.setTarget(object);
        const bool result = checker.action();
        if (returned) *returned = checker.getReturnValue();
        return result;
    }

    // The hash program: a script answering with the lines of `answers` and keeping the argument
    // file's names beside it.
    void scriptHashProgram(const std::string& answers, const char* body = nullptr) {
        const std::string extension = rz::join(appDir, "EXTENSION");
        ASSERT_TRUE(rz::createFolderTree(extension));
        const std::string program = rz::join(extension, "hashchker");
        rz::test::writeFile(rz::join(extension, "answers"), answers);
        rz::test::writeFile(program, body ? body :
            "#!/bin/sh\n"
            "here=$(dirname \"$0\")\n"
            "res=$(sed -n 's/^res=//p' \"$1\" | tr -d '\\r')\n"
            "grep '^Name' \"$1\" | tr -d '\\r' > \"$here/names\"\n"
            "{ printf '[PIC]\\r\\n'; cat \"$here/answers\"; } > \"$res\"\n");
        ASSERT_EQ(rz::test::runProcess({"/bin/chmod", "755", program}), 0);
    }

    long total(const char* key) {
        char value[32] = {0};
        GetPrivateProfileString("HashRes", key, "-99", value, sizeof value, totals.c_str());
        return std::strtol(value, nullptr, 10);
    }

    std::string folder, totals;
    IMaster* schema = nullptr;
    SchemaRule* rule = nullptr;
    OneRuleFactory* rules = nullptr;
};

const Finding kNoModel{Evaluation::Warning, "機種名がありません。"};
const Finding kNoDate{Evaluation::Warning, "撮影日がありません。"};

TEST_F(ExifCheckerTest, DateCheckOfBuiltPhotographs) {
    dateCheckOnly();
    const struct {
        const char* name;
        std::string bytes;
        IDataDiskLastChecker::ReturnValue returned;
        std::vector<Finding> expected;
    } cases[] = {
        {"complete", jpeg("CAM-1", "2005:06:01 10:20:30"), IDataDiskLastChecker::RETURN_NOT_TARGET, {}},
        {"no model", jpeg("", "2005:06:01 10:20:30"), IDataDiskLastChecker::RETURN_NOT_TARGET, {kNoModel}},
        {"no date", jpeg("CAM-1", ""), IDataDiskLastChecker::RETURN_NOT_TARGET, {kNoDate}},
        {"no Exif", plainJpeg(), IDataDiskLastChecker::RETURN_NOT_TARGET, {kNoModel, kNoDate}},
        {"cut APP1", jpeg("CAM-1", "2005:06:01 10:20:30", 10), IDataDiskLastChecker::RETURN_NOT_TARGET,
         {kNoModel, kNoDate}},
        // 19 characters with two blanks: only the format line, no comparison
        {"two blanks", jpeg("", "2005:06:01 10:20 30"), IDataDiskLastChecker::RETURN_NOT_TARGET, {kNoModel}},
        {"PNG by a JPEG's name", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", IDataDiskLastChecker::RETURN_NOT_EXAMINABLE, {}},
        {"under 12 bytes", "\xFF\xD8\xFF\xE1\0\0", IDataDiskLastChecker::RETURN_NOT_EXAMINABLE, {}},
    };
    for (const auto& c : cases) {
        findings.clear();
        IDataDiskLastChecker::ReturnValue returned{};
        EXPECT_TRUE(run(fileObject(photo(std::string(c.name) + ".JPG", c.bytes)), 1, &returned)) << c.name;
        EXPECT_EQ(returned, c.returned) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
    IDataDiskLastChecker::ReturnValue returned{};
    EXPECT_TRUE(run(fileObject(rz::join(folder, "gone.JPG")), 1, &returned));
    EXPECT_EQ(returned, IDataDiskLastChecker::RETURN_NOT_IN_MEDIUM);
}

TEST_F(ExifCheckerTest, ShootingDateAgainstTheRecord) {
    dateCheckOnly();
    const std::string path = photo("P0000001.JPG", jpeg("CAM-1", "2005:06:01 10:20:30"));
    EXPECT_TRUE(run(withRecordDate(fileObject(path), "2005-06-01")));
    EXPECT_TRUE(findings.empty());
    EXPECT_TRUE(run(withRecordDate(fileObject(path), "2005-06-02")));
    EXPECT_EQ(findings, (std::vector<Finding>{{Evaluation::Warning, "撮影日 2005:06:01 と 2005-06-02 が違います。"}}));
    // A record date not of the schema's form is not compared.
    findings.clear();
    EXPECT_TRUE(run(withRecordDate(fileObject(path), "2005/06/02")));
    EXPECT_TRUE(findings.empty());
}

TEST_F(ExifCheckerTest, CredibilityResultsAndTotals) {
    credibilityOnly();
    scriptHashProgram("ret1=1\r\nret2=0\r\nret3=-1\r\nret4=-2\r\nret5=7\r\nret6=garbage\r\n");
    const std::string path = photo("P0000001.JPG", jpeg("CAM-1", "2005:06:01 10:20:30"));
    EXPECT_TRUE(run(fileObject(path), 7));
    const std::vector<Finding> expected = {
        {Evaluation::Info, "信憑性チェック：正常"},          {Evaluation::Error, "信憑性チェック：異常"},
        {Evaluation::Error, "信憑性チェック：異常（画像）"}, {Evaluation::Error, "信憑性チェック：異常（撮影日付）"},
        {Evaluation::Warning, "信憑性チェック：対象外"},        {Evaluation::Warning, "信憑性チェック：対象外"},
        {Evaluation::Warning, "信憑性チェック：対象外"},  // no answer at all
    };
    EXPECT_EQ(findings, expected);
    EXPECT_EQ(rz::test::readFile(rz::join(appDir, "EXTENSION/names")).substr(0, 6 + path.size()), "Name1=" + path);
    EXPECT_EQ(total("res1"), 1);
    EXPECT_EQ(total("res2"), 1);
    EXPECT_EQ(total("res3"), 1);
    EXPECT_EQ(total("res4"), 1);
    EXPECT_EQ(total("res5"), 3);
    // The totals grow over the photographs of a medium.
    findings.clear();
    EXPECT_TRUE(run(fileObject(path), 1));
    EXPECT_EQ(total("res1"), 2);
    EXPECT_EQ(total("res5"), 3);
}

TEST_F(ExifCheckerTest, CredibilityOfAFileThatIsNoJpeg) {
    credibilityOnly();
    scriptHashProgram("ret1=0\r\n");
    // A name with blanks, a quote, "&", "%" and ";" reaches the program as it is.
    const std::string path = photo("P 0'0&0%0;2.JPG", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR");
    EXPECT_TRUE(run(fileObject(path)));
    // Not examined here, yet the program still receives its path.
    EXPECT_EQ(findings, (std::vector<Finding>{{Evaluation::Warning, "検査対象外"}, {Evaluation::Error, "信憑性チェック：異常"}}));
    EXPECT_EQ(rz::test::readFile(rz::join(appDir, "EXTENSION/names")), "Name1=" + path + "\n");
}

TEST_F(ExifCheckerTest, HashProgramMissingHangingOrTheStandIn) {
    credibilityOnly();
    const std::string path = photo("P0000003.JPG", jpeg("CAM-1", "2005:06:01 10:20:30"));
    EXPECT_TRUE(run(fileObject(path)));
    EXPECT_EQ(findings, (std::vector<Finding>{{Evaluation::Warning, "信憑性チェックの前処理に失敗しました。"}}));
    EXPECT_EQ(total("res5"), -99);  // nothing counted

    // A program that never ends is ended; its photograph was not examined.
    findings.clear();
    ExifChecker::setHashProgramWait(300);
    scriptHashProgram("", "#!/bin/sh\nexec sleep 30\n");
    EXPECT_TRUE(run(fileObject(path)));
    EXPECT_EQ(findings, (std::vector<Finding>{{Evaluation::Warning, "信憑性チェック：対象外"}}));
    EXPECT_EQ(total("res5"), 1);

    // The shipped stand-in examines nothing.
    findings.clear();
    ExifChecker::setHashProgramWait(20000);
    ::setenv("ROROZ_APP_DIR", builtApp.c_str(), 1);
    EXPECT_TRUE(run(fileObject(path), 2));
    ::setenv("ROROZ_APP_DIR", appDir.c_str(), 1);
    EXPECT_EQ(findings, (std::vector<Finding>{{Evaluation::Warning, "信憑性チェック：対象外"}, {Evaluation::Warning, "信憑性チェック：対象外"}}));
    EXPECT_EQ(total("res5"), 3);
}

TEST(Hashchker, AnswersNotExaminedForEveryPhotograph) {
    const char* app = std::getenv("ROROZ_APP_DIR");
    ASSERT_NE(app, nullptr);
    const std::string folder = rz::test::makeTempDir("hash");
    const std::string args = rz::join(folder, "ARG.ini");
    const std::string result = rz::join(folder, "RES.ini");
    rz::test::writeFile(args, "[PIC]\r\nres=" + result + "\r\nnum=3\r\nName1=a.JPG\r\nName3=c d&;%.JPG\r\n");
    ASSERT_EQ(rz::test::runProcess({std::string(app) + "/EXTENSION/hashchker", args}), 0);
    char value[16];
    for (const char* key : {"ret1", "ret3"}) {
        GetPrivateProfileString("PIC", key, "", value, sizeof value, result.c_str());
        EXPECT_STREQ(value, "9") << key;
    }
    EXPECT_EQ(GetPrivateProfileString("PIC", "ret2", "", value, sizeof value, result.c_str()), 0u);
    EXPECT_NE(rz::test::runProcess({std::string(app) + "/EXTENSION/hashchker"}), 0);
}

}  // namespace
