// STListBench <empty folder>: the soil-test list check (disk-last 1002) of STLIST.XML lists of 500,
// 1,000 and 2,000 test entries over 200 data folders of 10 data sheets each (every entry naming a
// folder and a sheet that match it), through STListFileChecker, against `xmllint --valid --noout`
// of the same list beside the same DTD, in the same run. Goals: <= 4 x the floor;
// time(2,000) <= 4.5 x time(500) (the folders are found once per check, not walked per entry).
// Best of five rounds: the machine may be shared.
#include <pedrela/STListFileChecker.h>

#include "BenchPackProduct.h"
#include "BenchTiming.h"

#include <moldo/CheckErrReporterImpl.h>

#include <brume/StringUtil.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>
#include <garnox/XmlElementWalk.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;

const unsigned int kProduct = 4095;
const unsigned int kFolders = 200;
const unsigned int kSheets = 10;
const unsigned int kEntryCounts[] = {500, 1000, 2000};

void writeAll(const std::string& path, const std::string& text) {
    rz::createFolderTree(rz::parentPath(path));
    rz::writeFileAtomic(path, text);
}

const char* const kPlace =
    "<経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>0</経度_秒><緯度_度>35</緯度_度><緯度_分>30</緯度_分><緯度_秒>0</緯度_秒>";

// The records of the management file as the reader leaves them: a data folder (5018) per 試験情報
// below BORING/TEST, a data sheet (5019) per 各種試験情報 below its folder.
void registerRecords(BenchPackProduct& product, ControlXmlFile& control, TreeNode* test) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<grndtstdata>";
    for (unsigned int f = 1; f <= kFolders; ++f) {
        xml += formatString("<試験情報><地点名>BOR-%u</地点名><フォルダ名>BRG%04u</フォルダ名>", f, f) + kPlace +
               "<測地系>1</測地系><標高>12.30</標高>";
        for (unsigned int s = 1; s <= kSheets; ++s) {
            xml += formatString("<各種試験情報><電子データシートファイル名>TS%03u001.PDF</電子データシートファイル名>"
                                "<試料番号>S-%u</試料番号><試料採取情報>乱さない試料</試料採取情報><試験上端深度>1.00"
                                "</試験上端深度><試験下端深度>1.50</試験下端深度></各種試験情報>",
                                s, s);
        }
        xml += "</試験情報>";
    }
    const std::string path = rz::join(rz::parentPath(control.getPath()), "GRNDTST.XML");
    writeAll(path, xml + "</grndtstdata>\r\n");
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->load(path, false)) std::fprintf(stderr, "the records did not load\n");
    control.setPath(path);
    control.setDomData(document.release());
    const auto record = [&](unsigned int kind, const Xcs270XmlNode& element, TreeNode* parent, const std::string& name) {
        IRoroz* object = product.objects->create(ROROZ_TYPE{kProduct, kind, ROLE_XMLDATA | ROLE_FOLDER}, 0);
        object->setName(name);
        control.setDataNode(object->getID(), element);
        auto& data = dynamic_cast<RorozXmlData&>(object->getRole(ROLE_XMLDATA));
        data.setControlFile(&control);
        data.setSectionType(kind);
        return product.hierarchy->appendChild(object, parent);
    };
    const Xcs270XmlNode root = control.getDomData()->getDocument().getDocumentElement();
    unsigned int f = 0;
    for (const Xcs270XmlNode& folder : garnox::descendantsNamed(root, "試験情報")) {
        TreeNode* node = record(5018, folder, test, formatString("BRG%04u", ++f));
        for (const Xcs270XmlNode& sheet : garnox::descendantsNamed(folder, "各種試験情報")) record(5019, sheet, node, "TS.PDF");
    }
}

// A list of `entries` entries, folder by folder and sheet by sheet.
std::string listXml(unsigned int entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE 土質試験結果一覧表データ SYSTEM \"ST0200.DTD\">\r\n"
                      "<土質試験結果一覧表データ DTD_version=\"2.00\"><標題情報><調査名>A</調査名><整理年月日>2003-09-30"
                      "</整理年月日><整理担当者>B</整理担当者><調査業者名>C</調査業者名><発注機関名称>D</発注機関名称></標題情報>";
    for (unsigned int e = 0; e < entries; ++e) {
        const unsigned int f = e / kSheets % kFolders + 1;
        const unsigned int s = e % kSheets + 1;
        xml += formatString("<試験情報><試験データ><位置情報><地点名>BOR-%u</地点名><フォルダ名>BRG%04u</フォルダ名>", f, f) + kPlace +
               formatString("<経緯度取得方法>01</経緯度取得方法><経緯度読取精度>1</経緯度読取精度><測地系>1</測地系><標高>12.30</標高>"
                            "</位置情報><試料情報><試料番号>S-%u</試料番号><試料連番>%u</試料連番><試料採取情報>0</試料採取情報>"
                            "<上端深度>1.00</上端深度><下端深度>1.50</下端深度><試料の状態>1</試料の状態></試料情報>"
                            "<試験結果><湿潤密度>1.85</湿潤密度><せん断試験条件コード>UU</せん断試験条件コード></試験結果>"
                            "</試験データ></試験情報>",
                            s, s);
    }
    return xml + "</土質試験結果一覧表データ>\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: STListBench <empty folder>\n");
        return 2;
    }
    const std::string folder = rz::programPath(fs::absolute(argv[1]).string());
    setenv("XDG_DATA_HOME", rz::osPath(rz::join(folder, "data")).c_str(), 1);
    BenchPackProduct product(kProduct, SHIPPED_MASTER_DIR, "国土交通省/土木/設計");
    RuleImpl* rule = product.loadRule("GRNDTST.XML", "H15_07", "1");
    if (rule == nullptr) {
        std::fprintf(stderr, "the soil-test rule did not load\n");
        return 1;
    }
    const std::string test = rz::join(folder, "medium/BORING/TEST");
    for (unsigned int f = 1; f <= kFolders; ++f) rz::createFolderTree(rz::join(test, formatString("BRG%04u", f)));
    std::string dtd;
    rz::readWholeFile(rz::programPath(rz::join(SHIPPED_MASTER_DIR, "DOBOKU/BORING/H15_07/BORING-TEST-SOIL/ST0200.DTD")), dtd);
    // xmllint reads an external DTD as UTF-8 unless it declares its encoding
    writeAll(rz::join(test, "ST0200.DTD"), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + dtd);

    TreeNode* root = product.hierarchy->appendChild(product.objects->create(ROROZ_TYPE{kProduct, 0, ROLE_FOLDER}, 0), nullptr);
    IRoroz* testFolder = product.objects->create(ROROZ_TYPE{kProduct, 5003, ROLE_FOLDER}, 0);
    testFolder->setName("TEST");
    TreeNode* testNode = product.hierarchy->appendChild(testFolder, root);
    ControlXmlFile control;
    control.setPath(rz::join(folder, "records/GRNDTST.XML"));
    registerRecords(product, control, testNode);
    IRoroz* list = product.objects->create(ROROZ_TYPE{kProduct, 5016, ROLE_REALFILE | ROLE_MEDIA}, 0);
    list->setName("STLIST.XML");
    product.hierarchy->appendChild(list, testNode);
    const std::string path = rz::join(test, "STLIST.XML");
    dynamic_cast<RorozRealFile&>(list->getRole(ROLE_REALFILE)).setOnlyPath(path);

    double ours[3];
    double floor[3];
    for (int size = 0; size < 3; ++size) {
        writeAll(path, listXml(kEntryCounts[size]));
        ours[size] = floor[size] = 1e30;
        for (int round = 0; round < 5; ++round) {
            bool failed = false;
            floor[size] = std::min(floor[size], bench::runProgram({XMLLINT_PROGRAM, "--valid", "--noout", rz::osPath(path)}, &failed));
            if (failed) std::fprintf(stderr, "xmllint did not validate the list: no floor\n");
            auto* reporter = new CheckErrReporterImpl();
            pa::STListFileChecker checker(rule, reporter);
            checker.setTarget(list);
            ours[size] = std::min(ours[size], bench::secondsOf([&] { checker.action(); }));
            if (checker.getReturnValue() != 1) std::fprintf(stderr, "the list was not checked\n");
        }
        const double ratio = ours[size] / floor[size];
        std::printf("%5u entries: ours %8.4f s  xmllint %8.4f s  ratio %5.2f  goal <= 4.0  %s\n", kEntryCounts[size],
                    ours[size], floor[size], ratio, ratio <= 4.0 ? "met" : "MISSED");
    }
    const double growth = ours[2] / ours[0];
    std::printf("time(2,000) / time(500): ours %5.2f  xmllint %5.2f  goal <= 4.5  %s\n", growth, floor[2] / floor[0],
                growth <= 4.5 ? "met" : "MISSED");
    return 0;
}
