// What the version packs read differently from July 2003: the file types of graph and sketch names,
// the test-method sketches a test folder registers by group, and the serial rule of test folders
// in a data folder with a sample number.
#include "PackEntryChecks.h"
#include "SoilFixture.h"

#include <pedrela/TSFolderRegisterOperator.h>
#include <pedrelc/BoringCommonFunction0200.h>
#include <pedrelc/NamingBoringTestChecker.h>
#include <pedrelc/TSFolderRegisterOperator0200.h>
#include <pedreld/NamingBoringTestChecker.h>
#include <pedrelc/ImageReader.h>
#include <pedreld/ImageReader.h>
#include <pedreld/TSFolderRegisterOperator0400.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/FileRegisterItem.h>
#include <moldo/IImageReadItem.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <moldo/RoleAccess.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNode.h>

#include <win32/path.h>

#include <cstdio>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;
namespace pc = mlit_doboku_kouji_BORING_TEST_H20_08;
namespace pd = mlit_doboku_kouji_BORING_TEST_H28_10;
using Names = pc::BoringCommonFunction0200;
using rulepack_test::Finding;
using rulepack_test::makeParam;
using rulepack_test::messageOf;
using rulepack_test::Row;

// Runs one test folder's operator alone, without the medium-reading job, so a test sees what
// createChildren() queues for a given set of file names. Items of other numbers than 5037 are left
// out, so an empty result does not mean an empty queue.
class VersionReading : public soil_test::SoilFixture {
protected:
    // The sketch files (5037) the test folder's operator of the class queues for the folder
    // holding `files`, in their order.
    template <class Operator>
    std::vector<std::string> sketches(const std::string& folder, const std::vector<std::string>& files) {
        entry("BORING/TEST/BRG0001/" + folder + "/");
        // Entries are made in the order given, and the order matters: a graph file between two
        // sketches changes what the grouping cases expect.
        for (const std::string& file : files) entry("BORING/TEST/BRG0001/" + folder + "/" + file);
        Operator op(root(), soil, nullptr);
        op.setMediaNum(1);
        op.setPath(rz::join(workDisk(), "BORING/TEST/BRG0001/" + folder));
        std::list<IImageReadItem*> children;
        op.createChildren(nullptr, children);
        std::vector<std::string> queued;
        for (IImageReadItem* item : children) {
            auto* registering = dynamic_cast<FileRegisterItem*>(item);
            // The cast comes first: an item that is not a FileRegisterItem gives null and must not
            // be asked for its operator. It is still deleted below.
            if (registering != nullptr && registering->getOperator()->getRorozID() == 5037) {
                queued.push_back(rz::fileName(registering->getOperator()->getPath()));
            }
            delete item;
        }
        return queued;
    }
};

// Opens checkFolderNameRenban() of either edition's checker to the tests and hands it its
// parameter rows directly. The rows are set once, in the constructor; a test that needs other rows
// builds another probe.
template <class Base>
class RenbanProbe : public Base {
public:
    RenbanProbe(IRule* rule, const std::vector<Row>& rows) : Base(rule, new CheckErrReporterImpl()) {
        this->setParam(makeParam(rows));
    }
    using Base::checkFolderNameRenban;
};

// The position of the pairs counts: a test below blanks the check type through index 1.
const Row kSerialRow = {{"項目名", "8"}, {"チェックタイプ", "E"}, {"チェック対象", "5018"}};

}  // namespace

// The two type columns set the editions against each other: SH0101.JPG is a sketch in the first
// and nothing in the second, SH01.JPG the reverse, while SK01.JPG is a sketch in both. Both refuse
// lower case, and the extension is not required, as GR0001 shows.
TEST(VersionFileNames, GraphAndSketchNamesOfDecember2008) {
    const struct {
        const char* name;
        EImageType type;
        EImageType typeOfJuly2003;
    } types[] = {
        {"GR0001.JPG", IMAGE_GRAPH, IMAGE_GRAPH}, {"GR01.JPG", IMAGE_NONE, IMAGE_NONE},
        {"SH0101.JPG", IMAGE_SKETCH, IMAGE_NONE}, {"SH01.JPG", IMAGE_NONE, IMAGE_SKETCH},
        {"SK01.JPG", IMAGE_SKETCH, IMAGE_SKETCH}, {"sh0101.jpg", IMAGE_NONE, IMAGE_NONE},
        {"SK010.JPG", IMAGE_NONE, IMAGE_NONE},    {"GR0001", IMAGE_GRAPH, IMAGE_GRAPH},
        {"", IMAGE_NONE, IMAGE_NONE},
    };
    for (const auto& t : types) {
        EXPECT_EQ(Names::getFileType(t.name), t.type) << t.name;
        EXPECT_EQ(BoringCommonFunction::getFileType(t.name), t.typeOfJuly2003) << t.name;
    }
    EXPECT_EQ(Names::getSKFileTypeZero("SH0100.JPG"), Names::NAME_ZERO);
    EXPECT_EQ(Names::getSKFileTypeZero("sh0100.jpg"), Names::NAME_ZERO);
    EXPECT_EQ(Names::getSKFileTypeZero("SH0101.JPG"), Names::NAME_NUMBERED);
    // NAME_NUMBERED is also the answer for names that are no numbered sketch at all, such as the
    // four-character SH00.JPG or an empty name, so it cannot stand in for a check of the name's
    // form.
    EXPECT_EQ(Names::getSKFileTypeZero("SH00.JPG"), Names::NAME_NUMBERED);
    EXPECT_EQ(Names::getSKFileTypeZero(""), Names::NAME_NUMBERED);
    const struct {
        const char* name;
        int number;
        EImageType type;
    } numbers[] = {
        {"SH0103.JPG", 3, IMAGE_SKETCH}, {"SH0103.JPG", 2, IMAGE_NONE}, {"GR0103.JPG", 3, IMAGE_NONE},
        {"SH01A3.JPG", 3, IMAGE_NONE},   {"SH0199.JPG", 99, IMAGE_SKETCH},
        // a number beyond two digits names no file: 100 is not "00" nor "10"
        {"SH0100.JPG", 100, IMAGE_NONE}, {"SH0110.JPG", 110, IMAGE_NONE}, {"SH01.JPG", 1, IMAGE_NONE},
    };
    // The number asked for has to equal the last two digits of the name: SH0103.JPG matches 3 but
    // not 2. GR0103.JPG fails although its digits match, because it is no sketch name.
    for (const auto& n : numbers) {
        EXPECT_EQ(Names::checkFileNaming(n.name, "any", n.number), n.type) << n.name << " " << n.number;
    }
}

// A sketch registers when its last two digits equal its place in the group. In T05 the second
// member is numbered 03, so just SH0101.JPG goes in; in T07 SH0101.TIF stands second but is
// numbered 01. SH0100.JPG at the head registers alone (T02), and a lone sketch registers as 00 but
// not as 01 (T03, T04). T08 is two lone sketches, and in T09 a graph file parts the pair. SK names
// stay outside the grouping.
TEST_F(VersionReading, TestMethodSketchesRegisterByGroup) {
    const struct {
        const char* folder;
        std::vector<std::string> files;
        std::vector<std::string> registered;
    } cases[] = {
        {"T01", {"SH0101.JPG", "SH0102.JPG", "SH0103.JPG"}, {"SH0101.JPG", "SH0102.JPG", "SH0103.JPG"}},
        {"T02", {"SH0100.JPG", "SH0101.JPG", "SH0102.JPG"}, {"SH0100.JPG"}},
        {"T03", {"SH0100.JPG"}, {"SH0100.JPG"}},
        {"T04", {"SH0101.JPG"}, {}},
        {"T05", {"SH0101.JPG", "SH0103.JPG"}, {"SH0101.JPG"}},
        {"T06", {"SH0102.JPG", "SH0103.JPG"}, {}},
        {"T07", {"SH0101.JPG", "SH0101.TIF"}, {"SH0101.JPG"}},
        {"T08", {"SH0101.JPG", "SH0201.JPG"}, {}},
        {"T09", {"SH0101.JPG", "GR0001.JPG", "SH0102.JPG"}, {}},
        {"T10", {"SK01.JPG", "SH0101.JPG", "SH0102.JPG"}, {"SK01.JPG", "SH0101.JPG", "SH0102.JPG"}},
        {"T11", {"SH01.JPG"}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sketches<pc::TSFolderRegisterOperator0200>(c.folder, c.files), c.registered) << c.folder;
        // The suffix D gives the second operator a folder of its own; both runs share BRG0001, and
        // the same name would enter the files twice.
        EXPECT_EQ(sketches<pd::TSFolderRegisterOperator0400>(std::string(c.folder) + "D", c.files), c.registered) << c.folder;
    }
    // July 2003 registers every sketch by its own rule
    EXPECT_EQ(sketches<pa::TSFolderRegisterOperator>("T12", {"SH01.JPG", "SH0101.JPG"}), std::vector<std::string>{"SH01.JPG"});
}

TEST_F(VersionReading, AGroupOfMoreThanNinetyNineSketchesRegistersNoneBeyondThem) {
    std::vector<std::string> files;
    // Names run from SH0101.JPG to SH0199.JPG in order, so each file's number equals its place in
    // the group. The format keeps the leading zero: 7 gives SH0107.JPG.
    for (int i = 1; i <= 99; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "SH01%02d.JPG", i);
        files.push_back(name);
    }
    const std::vector<std::string> expected = files;
    // the hundredth and hundred-first members of the group have no two-digit number
    files.push_back("SH0101.TIF");
    // This brings the group to 101 files. The TIF extension keeps the two names apart from the JPG
    // entries while leaving them in group SH01.
    files.push_back("SH0102.TIF");
    EXPECT_EQ(sketches<pc::TSFolderRegisterOperator0200>("T01", files), expected);
}

// One name, T01000AB, is judged by its parent: reported below the folder with a sample number,
// passed below the one without. T01001AB and the seven-character T01000A stand beside it to show
// that a serial other than zero and a shorter name raise nothing.
TEST_F(VersionReading, ASerialZeroTestFolderNeedsADataFolderWithoutSampleNumber) {
    const Finding finding{"8", "T01000AB", Evaluation::Error, messageOf("命名チェック", "7", "フォルダ名")};
    IRoroz* sampled = dataFolder(soil_test::folderRecord("BRG0001", soil_test::Place(), "", "<試料番号>S-1</試料番号>"), "BRG0001");
    object(5033, ROLE_FOLDER, "T01000AB", sampled->getTreeMainRef());
    object(5033, ROLE_FOLDER, "T01001AB", sampled->getTreeMainRef());
    object(5033, ROLE_FOLDER, "T01000A", sampled->getTreeMainRef());
    IRoroz* unsampled = dataFolder(soil_test::folderRecord("BRG0002"), "BRG0002");
    object(5033, ROLE_FOLDER, "T01000AB", unsampled->getTreeMainRef());

    RenbanProbe<pc::NamingBoringTestChecker> checker(soil, {kSerialRow});
    // The return value tells that the check could run, not that the names passed: it is true here
    // although a finding was raised.
    EXPECT_TRUE(checker.checkFolderNameRenban(sampled));
    EXPECT_EQ(takeFindings(), std::vector<Finding>{finding});
    EXPECT_TRUE(checker.checkFolderNameRenban(unsampled));
    // takeFindings() has to empty the store as it reads, or the finding taken above would turn up
    // here again.
    EXPECT_TRUE(takeFindings().empty());
    // two rows report the folder twice; a row of another type adds nothing
    Row other = kSerialRow;
    other[1].second = "";
    RenbanProbe<pd::NamingBoringTestChecker> twice(soil, {kSerialRow, kSerialRow, other});
    EXPECT_TRUE(twice.checkFolderNameRenban(sampled));
    EXPECT_EQ(takeFindings(), (std::vector<Finding>{finding, finding}));
    // other kinds pass; a data folder without its record fails
    EXPECT_TRUE(checker.checkFolderNameRenban(object(5016, ROLE_REALFILE, "STLIST.XML", nullptr)));
    IRoroz* bare = object(5018, ROLE_FOLDER, "BRG0003", nullptr);
    // The child carries the very name that is reported above, so the false result comes from the
    // missing record and not from a lack of anything to check.
    object(5033, ROLE_FOLDER, "T01000AB", bare->getTreeMainRef());
    EXPECT_FALSE(checker.checkFolderNameRenban(bare));
}

namespace {

// Lets a test call registBrgFolder() on its own. expanding() sets by hand the state that call
// works from, such as the specification node and the list that receives the items, so it has to
// run first. The list is kept by pointer and must outlive the call.
template <class Reader>
class ListReaderProbe : public Reader {
public:
    using Reader::Reader;
    using Reader::registBrgFolder;
    void expanding(TreeNode* spec, std::list<IImageReadItem*>* items) {
        this->m_specNode = spec;
        this->m_childItems = items;
        this->m_parentItem = nullptr;
        this->setMediaNum(1);
    }
};

const char* const kListedRecord =
    "<試験情報><電子土質試験結果一覧表ファイル名>STB0001.PDF</電子土質試験結果一覧表ファイル名>"
    "<土質試験結果一覧表データファイル名>STB0001.XML</土質試験結果一覧表データファイル名><フォルダ名>BRG0001</フォルダ名></試験情報>";

}  // namespace

TEST_F(VersionReading, ARecordRegistersItsResultListFilesAheadOfItsDataFolder) {
    entry("BORING/TEST/BRG0001/");
    WorkAreaManager::WorkAreaObject* pdf = entry("BORING/TEST/STB0001.PDF");
    entry("BORING/TEST/STB0001.XML");
    TreeNode* boring = object(5000, ROLE_FOLDER, "BORING", nullptr)->getTreeMainRef();
    TreeNode* spec = object(5003, ROLE_FOLDER, "TEST", boring)->getTreeMainRef();
    const struct {
        std::string record;
        std::vector<std::pair<std::string, unsigned int>> queued;
    } cases[] = {
        {kListedRecord, {{"STB0001.PDF", 5101}, {"STB0001.XML", 5101}, {"BRG0001", 5018}}},
        // a record without list files keeps July 2003's data folder; one naming a path outside BORING/TEST none
        {"<試験情報><フォルダ名>BRG0001</フォルダ名></試験情報>", {{"BRG0001", 5018}}},
        {"<試験情報><電子土質試験結果一覧表ファイル名>../X.PDF</電子土質試験結果一覧表ファイル名><フォルダ名>BRG0001</フォルダ名></試験情報>",
         {{"BRG0001", 5018}}},
    };
    for (const auto& c : cases) {
        for (int version = 0; version < 2; ++version) {
            builder->makeRecord(5018, c.record);
            Xcs270XmlNode element = builder->document()->getDocument().getDocumentElement();
            std::list<IImageReadItem*> children;
            std::vector<std::pair<std::string, unsigned int>> queued;
            if (version == 0) {
                ListReaderProbe<pc::ImageReader> reader(soil);
                reader.expanding(spec, &children);
                EXPECT_TRUE(reader.registBrgFolder(5018, element));
            } else {
                ListReaderProbe<pd::ImageReader> reader(soil);
                reader.expanding(spec, &children);
                EXPECT_TRUE(reader.registBrgFolder(5018, element));
            }
            // Item order is part of the result: the list files have to stand before the data
            // folder, so the pairs are compared as a sequence.
            for (IImageReadItem* item : children) {
                auto* registering = dynamic_cast<FileRegisterItem*>(item);
                if (registering != nullptr) {
                    queued.emplace_back(rz::fileName(registering->getOperator()->getPath()),
                                        registering->getOperator()->getRorozID());
                }
                delete item;
            }
            EXPECT_EQ(queued, c.queued) << c.record << " " << version;
        }
    }
    // a list file already in the tree (a second medium repeats it): nothing more for the record
    IRoroz* listed = object(5101, ROLE_REALFILE, "STB0001.PDF", spec);
    getRole<RorozRealFile>(listed, ROLE_REALFILE)->setOnlyPath(pdf->path);
    builder->makeRecord(5018, kListedRecord);
    Xcs270XmlNode element = builder->document()->getDocument().getDocumentElement();
    std::list<IImageReadItem*> children;
    ListReaderProbe<pc::ImageReader> reader(soil);
    reader.expanding(spec, &children);
    EXPECT_TRUE(reader.registBrgFolder(5018, element));
    // One list file found in the tree holds back the whole record: STB0001.XML and BRG0001 are not
    // queued either, though this test put neither in the tree.
    EXPECT_TRUE(children.empty());
    for (IImageReadItem* item : children) delete item;
}
