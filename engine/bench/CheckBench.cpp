// MoldoBench driver: N records of one kind, six elements each with one value in ten failing, checks
// 0, 3, 4, 5 and 102 of two rows each, one driver per record; against a floor that reads the same
// values with RorozXmlData::getData and makes the same reports directly.
// MoldoBench listfile: 10,000 records of one value checked by the fixed-value checker against a
// 5,000-line list ("F+" and "F"); against reading the list once and looking the values up in
// memory ("F+"), or scanning the lines held in memory ("F").
#include "CheckBench.h"

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/ExistChecker.h>
#include <moldo/FileCompareChecker.h>
#include <moldo/FileNamingCompareChecker.h>
#include <moldo/FixedDataChecker.h>
#include <moldo/OverlapChecker.h>
#include <moldo/PDFFileCheckerEx.h>
#include <moldo/RegisterFileNumChecker.h>
#include <moldo/Sentrel.h>
#include <moldo/RuleCheckerImpl.h>
#include <moldo/RuleImpl.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/StringUtil.h>
#include <garnox/Appender.h>
#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CheckerItem.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterManager.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/text.h>
#include <win32/module.h>
#include <win32/ownedmodule.h>
#include <win32/path.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

namespace moldo_bench {

namespace {

const unsigned int kProduct = 4091;
const unsigned int kRecordKind = 1204;

double secondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of `rounds` runs; `before` runs untimed ahead of each.
double best(const std::function<void()>& run, const std::function<void()>& before, int rounds) {
    double fastest = 1e30;
    for (int i = 0; i < rounds; ++i) {
        before();
        fastest = std::min(fastest, secondsOf(run));
    }
    return fastest;
}

void writeText(const std::string& path, const std::string& text) {
    rz::createFolderTree(rz::parentPath(path));
    std::FILE* file = std::fopen(rz::osPath(path).c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

const char* const kMessages =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<ErrMsgMaster><example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>"
    "<masteritem><対象>共通チェック</対象><条件>1</条件><データ>必須項目が記入されていません。</データ></masteritem>"
    "<masteritem><対象>共通チェック</対象><条件>2</条件><データ>データ長（%d バイト）を超えています。</データ></masteritem>"
    "<masteritem><対象>共通チェック</対象><条件>3</条件><データ>入力形式「%s」で記入してください。</データ></masteritem>"
    "<masteritem><対象>共通チェック</対象><条件>4</条件><データ>使用できない文字が含まれています。%s</データ></masteritem>"
    "<masteritem><対象>書式チェック</対象><条件>1</条件><データ>日付の形が違います。</データ></masteritem>"
    "<masteritem><対象>書式チェック</対象><条件>2</条件><データ>存在しない日付です。</データ></masteritem>"
    "<masteritem><対象>書式チェック</対象><条件>5</条件><データ>%d 桁の整数で記入してください。</データ></masteritem>"
    "<masteritem><対象>固定データチェック</対象><条件>1</条件><データ>定められた値ではありません。</データ></masteritem>"
    "<masteritem><対象>固定データチェック</対象><条件>2</条件><データ>%s に定められた値ではありません。</データ></masteritem>"
    "<masteritem><対象>命名チェック</対象><条件>2</条件><データ>8.3 形式ではありません。</データ></masteritem>"
    "<masteritem><対象>命名チェック</対象><条件>4</条件><データ>固定部分と合いません。</データ></masteritem>"
    "<masteritem><対象>命名チェック</対象><条件>5</条件><データ>可変部分と合いません。</データ></masteritem>"
    "<masteritem><対象>CAD図面チェック</対象><条件>1</条件><データ>図面の命名規則と合いません。</データ></masteritem>"
    "<masteritem><対象>CAD図面チェック</対象><条件>2</条件><データ>8.3 形式ではありません。</データ></masteritem>"
    "<masteritem><対象>重複データチェック</対象><条件>1</条件><データ>通し番号 1 がありません。</データ></masteritem>"
    "<masteritem><対象>重複データチェック</対象><条件>2</条件><データ>%s の値が重複しています。</データ></masteritem>"
    "<masteritem><対象>重複データチェック</対象><条件>3</条件><データ>%s の値が重複しています。</データ></masteritem>"
    "<masteritem><対象>重複データチェック</対象><条件>4</条件><データ>通し番号が連続していません。</データ></masteritem>"
    "<masteritem><対象>整合チェック</対象><条件>1</条件><データ>%s フォルダには拡張子 %s のファイルを格納できません。</データ></masteritem>"
    "<masteritem><対象>整合チェック</対象><条件>2</条件><データ>%s のファイルが媒体にありません。</データ></masteritem>"
    "<masteritem><対象>ファイル比較チェック</対象><条件>1</条件><データ>%s に対応するファイルがありません。</データ></masteritem>"
    "<masteritem><対象>ファイル名称比較チェック</対象><条件>1</条件><データ>関連するファイルと名前が合いません。</データ></masteritem>"
    "<masteritem><対象>ファイル総数チェック</対象><条件>1</条件><データ>%s の数と記入されたファイル数が合いません。</データ></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>2</条件><データ>しおりがありません。</データ></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>3</条件><データ>サムネールがありません。</データ><表示>1</表示></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>4</条件><データ>初期表示の倍率が 100 パーセントではありません。</データ><表示>1</表示></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>5</条件><データ>PDF ファイルを検査できませんでした。</データ></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>7</条件><データ>パスワードが設定されています。</データ></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>8</条件><データ>印刷が許可されていません。</データ></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>13</条件><データ>内容のコピーと抽出が許可されていません。</データ></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>20</条件><データ>PDF 検査ライブラリが見つかりません。</データ></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>21</条件><データ>PDF ファイルの検査を完了できませんでした。</データ></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>22</条件><データ>PDF ファイルの一部の項目を検査できませんでした。</データ></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>23</条件><データ>埋め込まれたフォントがあります。</データ></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>24</条件><データ>用紙サイズが A4 縦ではありません。</データ></masteritem>"
    "</items></ErrMsgMaster>\r\n";

std::string schemaItem(const char* name, int type, int length, int input, int required, int occurrence) {
    return formatString(
        "<項目><項目名>%s</項目名><親項目名>記録</親項目名><データ型>%d</データ型><基準項目>1</基準項目><データ長>%d</データ長>"
        "<表現>%d</表現><入力必須>%d</入力必須><入力方式>1</入力方式><属性>0</属性><出現回数>%d</出現回数><セクション>2</セクション>"
        "<スペシャル/></項目>",
        name, type, length, input, required, occurrence);
}

std::string schemaMaster() {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<SCHEMAMST><NAME>BENCH.DTD</NAME><example><項目><項目名/><親項目名/>"
           "<データ型/><基準項目/><データ長/><表現/><入力必須/><入力方式/><属性/><出現回数/><セクション/><スペシャル/></項目></example>"
           "<項目><項目名>記録</項目名><親項目名/><データ型>0</データ型><基準項目>1</基準項目><データ長>0</データ長><表現>0</表現>"
           "<入力必須>0</入力必須><入力方式>0</入力方式><属性>0</属性><出現回数>3</出現回数><セクション>2</セクション><スペシャル/></項目>" +
           schemaItem("名称", 1, 20, 4, 1, 1) + schemaItem("日付", 3, 10, 8, 1, 1) + schemaItem("番号", 2, 4, 1, 1, 1) +
           schemaItem("区分", 1, 8, 4, 0, 2) + schemaItem("ファイル名", 1, 12, 3, 1, 1) + schemaItem("図面", 1, 12, 3, 0, 3) +
           "</SCHEMAMST>\r\n";
}

const char* const kStructure =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<StructMaster><example><roroz_object><rorozID/><typename/><roletype/>"
    "<parentID/><regulation/><schemaSectionID/></roroz_object></example>"
    "<roroz_object><rorozID>1204</rorozID><typename>記録</typename><roletype>32</roletype><parentID>0</parentID><regulation/>"
    "<schemaSectionID>2</schemaSectionID></roroz_object></StructMaster>\r\n";

const char* const kChecks =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<checkmaster>"
    "<checkdata CheckID=\"0\"><checkitem><無効チェックタイプ>PC</無効チェックタイプ></checkitem><checkitem/></checkdata>"
    "<checkdata CheckID=\"3\"><checkitem><項目名>ファイル名</項目名><チェック対象>1204</チェック対象><命名規則>DATAnnnn.CSV</命名規則><nnnn>N</nnnn></checkitem>"
    "<checkitem><項目名>図面</項目名><チェックタイプ>F</チェックタイプ></checkitem></checkdata>"
    "<checkdata CheckID=\"4\"><checkitem><項目名>日付</項目名><チェックタイプ>D</チェックタイプ></checkitem>"
    "<checkitem><項目名>番号</項目名><チェックタイプ>I</チェックタイプ><桁数>4</桁数></checkitem></checkdata>"
    "<checkdata CheckID=\"5\"><checkitem><項目名>区分</項目名><チェックタイプ>M</チェックタイプ><固定データ>測定</固定データ><固定データ>解析</固定データ></checkitem>"
    "<checkitem><項目名>番号</項目名><チェックタイプ>M+</チェックタイプ><数値上限>9999</数値上限><数値下限>0</数値下限></checkitem></checkdata>"
    "<checkdata CheckID=\"102\"><checkitem><項目名>図面</項目名><チェック対象>1204</チェック対象><命名規則>anbbmmmk</命名規則><mmm>N</mmm></checkitem>"
    "<checkitem><項目名>図面</項目名><命名規則>anbbmmm</命名規則></checkitem></checkdata>"
    "</checkmaster>\r\n";

const char* const kCadDefinitions =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<caddef><example><masteritem><対象/><条件/><データ/></masteritem></example>"
    "<masteritem><対象>図面種類</対象><条件>試験</条件><データ>PL</データ></masteritem>"
    "<masteritem><対象>図面種類</対象><条件>試験</条件><データ>PF</データ></masteritem></caddef>\r\n";

// The value of element `e` of record `r`: every tenth value of the run fails.
std::string valueOf(int r, int e) {
    const bool bad = (r * 6 + e) % 10 == 0;
    switch (e) {
        case 0: return bad ? "名称ｱ" : "測定記録";
        case 1: return bad ? "2024-02-30" : "2024-05-01";
        case 2: return bad ? "12a" : formatString("%04d", r % 10000);
        case 3: return bad ? "調査" : "測定";
        case 4: return bad ? formatString("DATA%03dA.CSV", r % 1000) : formatString("DATA%04d.CSV", r % 10000);
        default: return bad ? "X0PL001Z.P21" : "D0PL001Z.P21";
    }
}
const char* const kElements[] = {"名称", "日付", "番号", "区分", "ファイル名", "図面"};

class BenchRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

class BenchSchemas : public SchemaMasterManager {
public:
    BenchSchemas(MANAGER_TYPE type, SchemaMaster* master) : SchemaMasterManager(type), m_master(master) {}
    SchemaMaster* getMaster(const std::string&) override { return m_master; }
    SchemaMaster* getMaster(unsigned int) override { return m_master; }

private:
    SchemaMaster* m_master;
};

struct Report {
    std::string item, content, evaluation, message;
};

// A product with its managers, a work area and the check switches; the records in one document.
struct Product {
    explicit Product(const std::string& folder) {
        setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
        CoreMain* core = CoreMain::getInstance();
        core->setActiveProductID(kProduct);
        masters = rz::join(folder, "master");
        rz::createFolderTree(CoreMain::getMasterPath(kProduct));
        writeText(rz::join(masters, "ERRMSG.XML"), kMessages);
        logging = add(new LoggingManager(MANAGER_TYPE{kProduct, 9}));
        hierarchy = add(new HierarchyManager(MANAGER_TYPE{kProduct, 1}));
        objects = add(new ObjectManager(MANAGER_TYPE{kProduct, 2}));
        workArea = add(new WorkAreaManager(MANAGER_TYPE{kProduct, 7}));
        auto* common = add(new CommonMasterManager(MANAGER_TYPE{kProduct, 3}));
        common->setMasterType(7, rz::join(masters, "ERRMSG.XML"));
        logging->initialize();
        workArea->initialize();
        workArea->initWorkArea(new Properties());
        workArea->getProperties().setProperty("WorkPath", MasterItem(rz::join(folder, "work")));
        for (unsigned int id : {0u, 3u, 4u, 5u, 102u}) {
            workArea->getProperties().setProperty(formatString("CheckID:%u", id), MasterItem(std::string("1")));
        }
    }
    ~Product() {
        for (auto it = managers.rbegin(); it != managers.rend(); ++it) {
            CoreMain::getInstance()->appendManager((*it)->getType(), nullptr);
            delete *it;
        }
    }
    template <class T>
    T* add(T* manager) {
        CoreMain::getInstance()->appendManager(manager->getType(), manager);
        managers.push_back(manager);
        return manager;
    }

    // Records of one kind under one document, one element per record with the given children.
    std::vector<IRoroz*> records(const std::string& path, int count, const std::function<std::string(int)>& inner) {
        std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<記録一覧>";
        for (int r = 0; r < count; ++r) text += "<記録>" + inner(r) + "</記録>";
        writeText(path, text + "</記録一覧>\r\n");
        XmlDOMDocument* document = XmlDocumentFactory::createDocument();
        document->load(path, false);
        controls.push_back(std::make_unique<ControlXmlFile>());
        ControlXmlFile& control = *controls.back();
        control.setDomData(document);
        const Xcs270XmlNodeList list = document->getDocument().getDocumentElement().getElementsByTagName("記録");
        std::vector<IRoroz*> made;
        const int length = list.getLength();
        for (int r = 0; r < length; ++r) {
            IRoroz* object = objects->create(ROROZ_TYPE{kProduct, kRecordKind, 32}, 0);
            object->setName("記録");
            control.setDataNode(object->getID(), list.item(r));
            auto& data = dynamic_cast<RorozXmlData&>(object->getRole(32));
            data.setControlFile(&control);
            data.setSectionType(2);
            made.push_back(object);
        }
        return made;
    }

    std::string masters;
    std::vector<RorozManager*> managers;
    LoggingManager* logging = nullptr;
    HierarchyManager* hierarchy = nullptr;
    ObjectManager* objects = nullptr;
    WorkAreaManager* workArea = nullptr;
    std::vector<std::unique_ptr<ControlXmlFile>> controls;
};

IMaster* loadedMaster(IMaster* master, const std::string& path, const char* text) {
    writeText(path, text);
    master->load(path, true);
    return master;
}

}  // namespace

void compare(const char* what, double ours, double floor, double goal) {
    const double ratio = ours / floor;
    std::printf("%-52s ours %9.4f s  floor %9.4f s  ratio %5.2f  goal <= %.1f  %s\n", what, ours, floor, ratio, goal,
                ratio <= goal ? "met" : "MISSED");
}

int driverBench(const std::string& folder) {
    Product product(folder);
    const std::string schemaText = schemaMaster();
    auto* schema = new SchemaMaster(MASTER_TYPE{kProduct, MASTER_SCHEMA}, "BENCH");
    loadedMaster(schema, rz::join(product.masters, "SCHEMA.XML"), schemaText.c_str());
    BenchRule rule;
    rule.setSpecKeyType("BENCH_BENCH.XML_1");
    rule.setMaster(101, schema);
    rule.setMaster(102, loadedMaster(new IMaster(MASTER_TYPE{kProduct, MASTER_STRUCT}), rz::join(product.masters, "STRUCT.XML"), kStructure));
    rule.setMaster(103, loadedMaster(new IMaster(MASTER_TYPE{kProduct, MASTER_DATACHECK}), rz::join(product.masters, "CHECK.XML"), kChecks));
    rule.setMaster(113, loadedMaster(new IMaster(MASTER_TYPE{kProduct, MASTER_CAD_DEF}), rz::join(product.masters, "CADDEF.XML"), kCadDefinitions));
    product.add(new BenchSchemas(MANAGER_TYPE{kProduct, 4}, schema));

    // Each size has its management file of its own.
    const int most = 20000;
    const int fewer = 5000;
    auto inner = [](int r) {
        std::string text;
        for (int e = 0; e < 6; ++e) text += std::string("<") + kElements[e] + ">" + valueOf(r, e) + "</" + kElements[e] + ">";
        return text;
    };
    const std::vector<IRoroz*> records = product.records(rz::join(folder, "RECORDS.XML"), most, inner);
    const std::vector<IRoroz*> fewerRecords = product.records(rz::join(folder, "FEWER.XML"), fewer, inner);

    auto ours = [&](const std::vector<IRoroz*>& targets) {
        for (IRoroz* target : targets) {
            std::unique_ptr<IRuleOperator> role(rule.getOperator(OPERATOR_RULE_CHECKER));
            auto& driver = static_cast<RuleCheckerImpl&>(*role);
            driver.setIRoroz(target);
            driver.action();
        }
    };
    // The reports that our run makes, as the check list keeps them, for the floor to make directly.
    product.logging->reset();
    ours(records);
    std::map<std::string, std::vector<Report>> byObject;
    size_t reportCount = 0;
    Category* checkLog = product.logging->getCategory(LoggingManager::CHECK_LOG);
    if (auto* list = dynamic_cast<CheckLogAppender*>(checkLog->getAppender(LoggingManager::CHECK_LOG))) {
        for (Properties& p : list->copyErrList()) {
            byObject[p.getProperty("ObjectID").toString()].push_back(Report{p.getProperty("項目名").toString(),
                                                                            p.getProperty("要素内容").toString(),
                                                                            p.getProperty("評価").toString(),
                                                                            p.getProperty("メッセージ").toString()});
            ++reportCount;
        }
    }
    std::vector<const std::vector<Report>*> reportsOf;
    const std::vector<Report> none;
    for (IRoroz* record : records) {
        const auto found = byObject.find(std::to_string(record->getID()));
        reportsOf.push_back(found == byObject.end() ? &none : &found->second);
    }
    CheckErrReporterImpl reporter;
    auto floor = [&](const std::vector<IRoroz*>& targets) {
        for (size_t i = 0; i < targets.size(); ++i) {
            IRoroz* record = targets[i];
            auto& data = dynamic_cast<RorozXmlData&>(record->getRole(32));
            for (const char* element : kElements) {
                std::list<std::string> values;
                data.getData(element, values);
            }
            // The same values make the same reports in both files.
            for (const Report& report : *reportsOf[i]) {
                reporter.createReport_XMLContents(record, report.evaluation, report.item, report.content, report.message);
            }
        }
    };
    auto reset = [&] { product.logging->reset(); };
    std::printf("%d records, %zu reports\n", most, reportCount);
    double small = 1e30;
    double large = 1e30;
    double floorSmall = 1e30;
    double floorLarge = 1e30;
    for (int round = 0; round < 3; ++round) {
        floorLarge = std::min(floorLarge, best([&] { floor(records); }, reset, 1));
        large = std::min(large, best([&] { ours(records); }, reset, 1));
        floorSmall = std::min(floorSmall, best([&] { floor(fewerRecords); }, reset, 1));
        small = std::min(small, best([&] { ours(fewerRecords); }, reset, 1));
    }
    compare("driver: 20,000 records against 4.5 x 5,000", large, 4.5 * small, 1.0);
    compare("driver: 20,000 records against getData and reports", large, floorLarge, 3.0);
    std::printf("%-52s ours %9.4f s  floor %9.4f s\n", "driver: 5,000 records", small, floorSmall);
    std::printf("%-52s ours %9.2f    floor %9.2f\n", "driver: time(20,000) / time(5,000)", large / small, floorLarge / floorSmall);
    return 0;
}

int listFileBench(const std::string& folder) {
    Product product(folder);
    const int lines = 5000;
    const int count = 10000;
    std::string list;
    for (int i = 0; i < lines; ++i) list += formatString("CODE%05d,名称%05d,区分%d\r\n", i, i, i % 7);
    const std::string listPath = rz::join(CoreMain::getMasterPath(kProduct), "LIST/CODES.TXT");
    writeText(listPath, list);
    const std::vector<IRoroz*> records = product.records(rz::join(folder, "LISTRECORDS.XML"), count, [](int r) {
        return formatString("<コード>CODE%05d</コード><名称>名称%05d</名称>", (r * 7919) % 5000, (r * 7919) % 5000);
    });
    BenchRule rule;

    auto checker = [&](const char* item, const char* type) {
        auto made = std::make_unique<FixedDataChecker>(&rule, new CheckErrReporterImpl);
        auto* param = new CheckerParam;
        auto* row = new CheckerItems;
        row->append(new CheckerItem("項目名", item));
        row->append(new CheckerItem("チェックタイプ", type));
        row->append(new CheckerItem("ファイル", "\\LIST\\CODES.TXT"));
        row->append(new CheckerItem("定義元", "コード表"));
        param->append(row);
        made->setParam(param);
        return made;
    };
    const std::unique_ptr<FixedDataChecker> sameField = checker("コード", "F+");
    const std::unique_ptr<FixedDataChecker> inLine = checker("名称", "F");
    bool allFound = true;
    auto ours = [&](FixedDataChecker& check) {
        for (IRoroz* record : records) allFound = check.check(record) && allFound;
    };
    auto valuesOf = [&](IRoroz* record, const char* item) {
        std::list<std::string> values;
        dynamic_cast<RorozXmlData&>(record->getRole(32)).getData(item, values);
        return values;
    };
    size_t found = 0;
    auto floorFields = [&] {
        std::string content;
        rz::readWholeFile(listPath, content);
        std::unordered_set<std::string> fields;
        size_t start = 0;
        while (start < content.size()) {
            size_t end = content.find('\n', start);
            if (end == std::string::npos) end = content.size();
            std::string line = content.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            for (size_t from = 0;;) {
                const size_t comma = line.find(',', from);
                fields.insert(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
            start = end + 1;
        }
        for (IRoroz* record : records) {
            for (const std::string& value : valuesOf(record, "コード")) found += fields.count(value);
        }
    };
    std::vector<std::string> held;
    {
        std::string content;
        rz::readWholeFile(listPath, content);
        for (size_t start = 0, end; start < content.size(); start = end + 1) {
            end = content.find('\n', start);
            if (end == std::string::npos) end = content.size();
            held.push_back(content.substr(start, end - start - (end > start && content[end - 1] == '\r' ? 1 : 0)));
        }
    }
    auto floorScan = [&] {
        for (IRoroz* record : records) {
            for (const std::string& value : valuesOf(record, "名称")) {
                for (const std::string& line : held) {
                    if (line.find(value) != std::string::npos) {
                        ++found;
                        break;
                    }
                }
            }
        }
    };
    auto nothing = [] {};
    double oursField = 1e30, floorField = 1e30, oursLine = 1e30, floorLine = 1e30;
    for (int round = 0; round < 5; ++round) {
        floorField = std::min(floorField, best(floorFields, nothing, 1));
        oursField = std::min(oursField, best([&] { ours(*sameField); }, nothing, 1));
        floorLine = std::min(floorLine, best(floorScan, nothing, 1));
        oursLine = std::min(oursLine, best([&] { ours(*inLine); }, nothing, 1));
    }
    if (!allFound) std::printf("a value was not found\n");
    compare("listfile F+: 10,000 values, 5,000 lines", oursField, floorField, 3.0);
    compare("listfile F: 10,000 values, 5,000 lines", oursLine, floorLine, 1.5);
    return found == 0 ? 1 : 0;
}

namespace {

const unsigned int kCheckedKind = 1205;
const unsigned int kCounterpartKind = 1206;

// The delivery of one size: N data files of one kind with their records (a number that repeats
// once in a hundred, a serial number, a declared count), each related to a counterpart of another
// kind with the same name stem; the files lie on three media, one in ten on none.
struct Delivery {
    std::vector<IRoroz*> files;
};

Delivery makeDelivery(Product& product, const std::string& folder, int count) {
    Delivery delivery;
    const std::vector<IRoroz*> records = product.records(rz::join(folder, "LAST.XML"), count, [](int r) {
        return formatString("<番号>N%06d</番号><連番>%d</連番><件数>%d</件数><ファイル>A</ファイル><ファイル>B</ファイル>",
                            r % 100 == 99 ? r - 1 : r, r + 1, r % 10 == 9 ? 3 : 2);
    });
    TreeNode* root = product.hierarchy->appendChild(product.objects->create(ROROZ_TYPE{kProduct, 1201, 640}, 0), nullptr);
    product.workArea->getProperties().setProperty("MediaMaxNum", MasterItem(std::string("3")));
    const std::string image = rz::join(folder, "IMAGE");
    for (int r = 0; r < count; ++r) {
        IRoroz* file = records[static_cast<size_t>(r)];
        product.objects->changeRoles(file, ROLE_XMLDATA | ROLE_REALFILE | ROLE_RELATE);
        const std::string stem = formatString("D%07d", r);
        const std::string path = formatString("%s/DISK%d/DRAWING/%s.%s", image.c_str(), r % 3 + 1, stem.c_str(), r % 10 == 5 ? "DOC" : "P21");
        dynamic_cast<RorozRealFile&>(file->getRole(ROLE_REALFILE)).setPath(path);
        product.hierarchy->appendChild(file, root);
        if (r % 10 != 7) {
            auto* entry = new WorkAreaManager::WorkAreaObject();
            entry->path = rz::upperPath(path);
            entry->mediaNo = static_cast<unsigned int>(r % 3 + 1);
            entry->kind = 3;
            product.workArea->appendObject(entry);
        }
        IRoroz* counterpart = product.objects->create(ROROZ_TYPE{kProduct, kCounterpartKind, ROLE_REALFILE}, 0);
        dynamic_cast<RorozRealFile&>(counterpart->getRole(ROLE_REALFILE))
            .setPath(formatString("%s/DISK1/PDF/%s.PDF", image.c_str(), r % 10 == 3 ? "X" : stem.c_str()));
        product.hierarchy->appendChild(counterpart, root);
        dynamic_cast<RorozRelate&>(file->getRole(ROLE_RELATE)).addRelate(counterpart);
        delivery.files.push_back(file);
    }
    return delivery;
}

const char* const kLastChecks =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<checkmaster>"
    "<checkdata CheckID=\"1\"><checkitem><項目名>番号</項目名><チェックタイプ>N</チェックタイプ></checkitem>"
    "<checkitem><項目名>連番</項目名><チェックタイプ>S+</チェックタイプ></checkitem></checkdata>"
    "<checkdata CheckID=\"2\"><checkitem><チェックタイプ>F</チェックタイプ></checkitem></checkdata>"
    "<checkdata CheckID=\"11\"/>"
    "<checkdata CheckID=\"106\"><checkitem><その他>1203</その他><チェック対象>1205</チェック対象><項目名>1</項目名>"
    "<比較対象項目名>1206</比較対象項目名><比較方法>1</比較方法></checkitem></checkdata>"
    "<checkdata CheckID=\"107\"><checkitem><チェックタイプ>R</チェックタイプ><項目名>図面</項目名></checkitem></checkdata>"
    "<checkdata CheckID=\"108\"><checkitem><項目名>件数</項目名><チェックタイプ>N</チェックタイプ><比較対象項目名>ファイル</比較対象項目名></checkitem></checkdata>"
    "</checkmaster>\r\n";

const char* const kExtensions =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<extmaster><example><object><rorozID/><ext note=\"\"/></object></example>"
    "<object><rorozID>1205</rorozID><ext>P21</ext><ext>SFC</ext></object></extmaster>\r\n";

// Seconds of the best of three runs of the last checkers of ids 1, 2, 11, 106, 107 and 108 over
// a delivery of `count` files: fed with every file, then every action.
double lastCheckers(const std::string& folder, int count, size_t& reports) {
    Product product(folder);
    BenchRule rule;
    rule.setSpecKeyType("BENCH_BENCH.XML_1");
    rule.setMaster(102, loadedMaster(new IMaster(MASTER_TYPE{kProduct, MASTER_STRUCT}), rz::join(product.masters, "STRUCT.XML"), kStructure));
    auto* checks = new IMaster(MASTER_TYPE{kProduct, MASTER_DATACHECK});
    rule.setMaster(103, loadedMaster(checks, rz::join(product.masters, "CHECK.XML"), kLastChecks));
    rule.setMaster(115, loadedMaster(new IMaster(MASTER_TYPE{kProduct, MASTER_EXT}), rz::join(product.masters, "EXT.XML"), kExtensions));
    const Delivery delivery = makeDelivery(product, folder, count);
    DataCheckMasterOperator master(checks);
    master.initData();
    auto make = [&](uint32_t id) -> std::unique_ptr<IDataLastChecker> {
        CheckErrReporterImpl* reporter = new CheckErrReporterImpl;
        std::unique_ptr<IDataLastChecker> checker;
        switch (id) {
            case 1: checker.reset(new OverlapChecker(&rule, reporter)); break;
            case 2: checker.reset(new ExistChecker(&rule, reporter)); break;
            case 11: checker.reset(new Sentrel(&rule, reporter)); break;
            case 106: checker.reset(new FileCompareChecker(&rule, reporter)); break;
            case 107: checker.reset(new FileNamingCompareChecker(&rule, reporter)); break;
            default: checker.reset(new RegisterFileNumChecker(&rule, reporter)); break;
        }
        auto* param = new CheckerParam;
        master.getCheckParam(param, id);
        checker->setParam(param);
        return checker;
    };
    double fastest = 1e30;
    for (int round = 0; round < 3; ++round) {
        product.logging->reset();
        fastest = std::min(fastest, secondsOf([&] {
            for (uint32_t id : {1u, 2u, 11u, 106u, 107u, 108u}) {
                std::unique_ptr<IDataLastChecker> checker = make(id);
                for (IRoroz* file : delivery.files) checker->appentTarget(file);
                checker->action();
            }
        }));
    }
    Category* checkLog = product.logging->getCategory(LoggingManager::CHECK_LOG);
    auto* list = dynamic_cast<CheckLogAppender*>(checkLog->getAppender(LoggingManager::CHECK_LOG));
    reports = list ? list->copyErrList().size() : 0;
    return fastest;
}

// A small PDF of one A4 page.
std::string smallPdf() {
    const std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>"};
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) pdf += formatString("%010zu 00000 n \n", offset);
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace

int lastBench(const std::string& folder) {
    size_t fewerReports = 0;
    size_t moreReports = 0;
    const double fewer = lastCheckers(rz::join(folder, "5000"), 5000, fewerReports);
    const double more = lastCheckers(rz::join(folder, "20000"), 20000, moreReports);
    std::printf("last checkers: 5,000 files %zu reports, 20,000 files %zu reports\n", fewerReports, moreReports);
    compare("last: 20,000 files against 4.5 x 5,000", more, 4.5 * fewer, 1.0);
    std::printf("%-52s %9.4f s\n", "last: 5,000 files", fewer);
    return 0;
}

int pdfBench(const std::string& folder) {
    Product product(folder);
    // The application's own library, with its programs, beside the core library.
    const std::string extension = rz::join(CoreMain::getApplicationPath(), "EXTENSION");
    if (!rz::fileExists(rz::join(extension, "Pagewarden.so"))) {
        std::printf("no PDF check library in %s\n", extension.c_str());
        return 1;
    }
    for (const char* key : {"PDF_BOOKMARK_CHECK", "PDF_FONT_CHECK", "PDF_YOUSHISIZE_CHECK"}) {
        product.workArea->getProperties().setProperty(key, MasterItem(std::string("1")));
    }
    BenchRule rule;
    const int count = 200;
    std::vector<IRoroz*> files;
    const std::string pdf = smallPdf();
    for (int i = 0; i < count; ++i) {
        const std::string path = rz::join(folder, formatString("PDF/F%03d.PDF", i));
        writeText(path, pdf);
        IRoroz* file = product.objects->create(ROROZ_TYPE{kProduct, kCheckedKind, ROLE_REALFILE}, 0);
        dynamic_cast<RorozRealFile&>(file->getRole(ROLE_REALFILE)).setPath(path);
        files.push_back(file);
    }
    auto ours = [&] {
        for (IRoroz* file : files) {
            PDFFileCheckerEx checker(&rule, new CheckErrReporterImpl);
            auto* param = new CheckerParam;
            auto* row = new CheckerItems;
            row->append(new CheckerItem("チェック対象", std::to_string(kCheckedKind)));
            param->append(row);
            checker.setParam(param);
            checker.setTarget(file);
            checker.action();
        }
    };
    // The floor: the library loaded once, the same options and paths.
    const std::string kettrel = rz::join(extension, "Kettrel.exe");
    const std::string fonts = rz::join(extension, "xpdf/pdffonts.exe");
    rz::OwnedModule library(rz::join(extension, "Pagewarden.dll"));
    typedef unsigned char (*CheckPDFV)(const char*, const char*, const char*, unsigned char*, unsigned char*);
    const auto checkPDFV = library.function<CheckPDFV>("checkPDFV");
    if (checkPDFV == nullptr) {
        std::printf("the PDF check library has no checkPDFV\n");
        return 1;
    }
    auto floor = [&] {
        for (IRoroz* file : files) {
            const std::string path = dynamic_cast<RorozRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
            unsigned char options[21] = {0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0};
            unsigned char result[21] = {};
            checkPDFV(kettrel.c_str(), fonts.c_str(), path.c_str(), result, options);
        }
    };
    double oursBest = 1e30;
    double floorBest = 1e30;
    for (int round = 0; round < 3; ++round) {
        floorBest = std::min(floorBest, secondsOf(floor));
        product.logging->reset();
        oursBest = std::min(oursBest, secondsOf(ours));
    }
    library.reset();
    // What the last run reported, by message, to see that the library answered.
    std::map<std::string, int> messages;
    Category* checkLog = product.logging->getCategory(LoggingManager::CHECK_LOG);
    if (auto* list = dynamic_cast<CheckLogAppender*>(checkLog->getAppender(LoggingManager::CHECK_LOG))) {
        for (Properties& report : list->copyErrList()) ++messages[report.getProperty("メッセージ").toString()];
    }
    for (const auto& entry : messages) std::printf("pdf: %d x %s\n", entry.second, rz::toUtf8(entry.first).c_str());
    compare("pdf: 200 small PDFs through the checker", oursBest, floorBest, 1.1);
    return 0;
}

}  // namespace moldo_bench
