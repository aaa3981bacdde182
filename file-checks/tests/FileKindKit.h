// What the PDF, photograph and original-file checker tests share: the product of SentrelKit with
// an object manager (2) and a common master manager (3) whose check messages (master 7) hold the
// three categories, delivered file objects, parameter groups and a reporter that keeps findings.
#pragma once

#include "SentrelKit.h"

#include <axiomet/CheckErrReporter.h>
#include <brume/MASTER_TYPE.h>
#include <garnox/CheckerItem.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozRealFile.h>

#include <moldo/CheckMessage.h>

#include <win32/path.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace sentrel_test {

struct Finding {
    std::string kind;
    std::string message;
    bool operator==(const Finding& other) const { return kind == other.kind && message == other.message; }
};

inline std::ostream& operator<<(std::ostream& out, const Finding& finding) {
    return out << ::testing::PrintToString(finding.kind) << " / " << ::testing::PrintToString(finding.message);
}

// Keeps every file-contents finding in a list the test owns (the checker owns the reporter).
class KeepingReporter : public CheckErrReporter {
public:
    explicit KeepingReporter(std::vector<Finding>& findings) : m_findings(findings) {}
    bool createReport_FileContents(IRoroz*, const std::string& kind, const std::string& message) override {
        m_findings.push_back({kind, message});
        return true;
    }

private:
    std::vector<Finding>& m_findings;
};

constexpr unsigned int kFileKind = 1301;

class FileKindFixture : public ProductFixture {
protected:
    void SetUp() override {
        ProductFixture::SetUp();
        CheckMessage::clearCache();
        objects = new ObjectManager(MANAGER_TYPE{product, 2});
        masters = new CommonMasterManager(MANAGER_TYPE{product, 3});
        const std::string folder = rz::test::makeTempDir("masters");
        const std::string messages = rz::join(folder, "ERRMSG.XML");
        rz::test::writeFile(messages, std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ErrMsgMaster>") + kExample + "<items>" +
                                          kMessages + "</items></ErrMsgMaster>\n");
        masters->setMasterType(7, messages);
        settingsFile = rz::join(folder, "SETTINGS.XML");
        writeSettings("");
        masters->setMasterType(1, settingsFile);
        CoreMain::getInstance()->appendManager(objects->getType(), objects);
        CoreMain::getInstance()->appendManager(masters->getType(), masters);
    }

    void TearDown() override {
        CoreMain::getInstance()->appendManager(masters->getType(), nullptr);
        CoreMain::getInstance()->appendManager(objects->getType(), nullptr);
        delete masters;
        delete objects;
        ProductFixture::TearDown();
    }

    // Common master 1: "詳細設定" records, each "<条件>n</条件><データ>v</データ>".
    void writeSettings(const std::string& records) {
        rz::test::writeFile(settingsFile, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonMaster>" + std::string(kExample) + "<items>" + records +
                                              "</items></CommonMaster>\n");
    }

    // A delivered file object of kFileKind.
    IRoroz* fileObject(const std::string& path, const std::string& name = "FILE") {
        IRoroz* object = objects->create(ROROZ_TYPE{product, kFileKind, ROLE_REALFILE}, 0);
        dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).setOnlyPath(path);
        object->setName(name);
        return object;
    }

    // One parameter group targeting `kind`, with the items given as (element, value).
    static CheckerItems* group(unsigned int kind, const std::vector<std::pair<std::string, std::string>>& items = {}) {
        auto* group = new CheckerItems();
        group->append(new CheckerItem("チェック対象", std::to_string(kind)));
        for (const auto& item : items) group->append(new CheckerItem(item.first, item.second));
        return group;
    }

    template <class Checker>
    void giveGroups(Checker& checker, std::vector<CheckerItems*> groups) {
        auto* param = new CheckerParam();
        for (CheckerItems* g : groups) param->append(g);
        checker.setParam(param);
    }

    static const char* const kMessages;
    static constexpr const char* kExample = "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>";
    ObjectManager* objects = nullptr;
    CommonMasterManager* masters = nullptr;
    std::string settingsFile;
    std::vector<Finding> findings;
};

inline const char* const FileKindFixture::kMessages =
    "<masteritem><対象>PDFチェック</対象><条件>2</条件><データ>しおりがありません。</データ><表示/></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>3</条件><データ>サムネールがありません。</データ><表示/></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>4</条件><データ>倍率が 100 パーセントではありません。</データ><表示/></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>5</条件><データ>検査できませんでした。</データ><表示/></masteritem>"
    "<masteritem><対象>PDFチェック</対象><条件>6</条件><データ>%d MB を超えています。</データ><表示/></masteritem>"
    "<masteritem><対象>EXIFチェック</対象><条件>1</条件><データ>機種名がありません。</データ><表示/></masteritem>"
    "<masteritem><対象>EXIFチェック</対象><条件>2</条件><データ>撮影日がありません。</データ><表示/></masteritem>"
    "<masteritem><対象>EXIFチェック</対象><条件>3</条件><データ>撮影日 %s と %s が違います。</データ><表示/></masteritem>"
    "<masteritem><対象>EXIFチェック</対象><条件>4</条件><データ>信憑性チェック%s</データ><表示/></masteritem>"
    "<masteritem><対象>オリジナルファイル禁則文字チェック</対象><条件>1</条件><データ>検査に失敗しました。</データ><表示/></masteritem>"
    "<masteritem><対象>オリジナルファイル禁則文字チェック</対象><条件>2</条件><データ>開けません。</データ><表示/></masteritem>"
    "<masteritem><対象>オリジナルファイル禁則文字チェック</対象><条件>3</条件><データ>禁則文字 %s (%s ページ)</データ><表示/></masteritem>"
    "<masteritem><対象>オリジナルファイル禁則文字チェック</対象><条件>4</条件><データ>禁則文字 %s (シート %s)</データ><表示/></masteritem>";

}  // namespace sentrel_test
