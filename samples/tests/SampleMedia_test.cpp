#include <samples/SampleMedia.h>

#include <quenta/XMLERROR_TYPE.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <testkit/testkit.h>

#include <win32/fileapi.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

using roroz_samples::Finding;
using roroz_samples::SampleMedia;

namespace {

const std::string kMaster = rz::programPath(std::string(ROROZ_BUILT_APP_DIR) + "/Master/4003");
const std::string kSamples = rz::programPath(ROROZ_SAMPLES_DIR);

// A master of the index edition H20_05 and a tiny guideline of our own: T01 with one DTD (groups,
// a choice, a fixed attribute), its XSL and a note; T02 with two DTDs.
const std::string& testMaster() {
    static const std::string master = [] {
        const std::string root = rz::test::makeTempDir("master");
        std::filesystem::create_directories(rz::osPath(rz::join(root, "DOBOKU/INDEX")));
        std::filesystem::copy(rz::osPath(rz::join(kMaster, "DOBOKU/INDEX/H20_05")),
                              rz::osPath(rz::join(root, "DOBOKU/INDEX/H20_05")));
        const std::string tiny = rz::join(root, "DOBOKU/TINY/T01");
        std::filesystem::create_directories(rz::osPath(tiny));
        rz::test::writeFile(rz::join(tiny, "TINY.DTD"),
                            "<!-- 試験用 <!ELEMENT 偽 (#PCDATA)> -->\r\n"
                            "<!ELEMENT tinydata (基礎情報,(記録|メモ)*,付記?)>\r\n"
                            "<!ATTLIST tinydata DTD_version CDATA #FIXED \"01\">\r\n"
                            "<!ELEMENT 基礎情報 (名称,番号+)>\r\n<!ELEMENT 名称 (#PCDATA)>\r\n<!ELEMENT 番号 (#PCDATA)>\r\n"
                            "<!ELEMENT 記録 (ファイル名,備考?)>\r\n<!ELEMENT ファイル名 (#PCDATA)>\r\n"
                            "<!ELEMENT 備考 (#PCDATA)>\r\n<!ELEMENT メモ (#PCDATA)>\r\n<!ELEMENT 付記 (#PCDATA)>\r\n");
        rz::test::writeFile(rz::join(tiny, "TINY.XSL"), "<?xml version=\"1.0\"?>\n<xsl:stylesheet/>\n");
        rz::test::writeFile(rz::join(tiny, "NOTE.TXT"), "メモ\n");
        const std::string two = rz::join(root, "DOBOKU/TINY/T02");
        std::filesystem::create_directories(rz::osPath(two));
        rz::test::writeFile(rz::join(two, "A.DTD"), "<!ELEMENT adata (名称)>\r\n<!ELEMENT 名称 (#PCDATA)>\r\n");
        rz::test::writeFile(rz::join(two, "B.DTD"), "<!ELEMENT bdata (名称)>\r\n<!ELEMENT 名称 (#PCDATA)>\r\n");
        return root;
    }();
    return master;
}

// A management file of a medium (the index file unless named) loaded with validation against the
// DTD beside it; the parser's messages when it does not pass.
std::string validationErrors(const std::string& medium, const std::string& file = "INDEX_D.XML") {
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<XMLERROR_TYPE> errors;
    if (document->load(rz::join(medium, file), &errors, true)) return "";
    std::string out = "not valid:";
    for (const XMLERROR_TYPE& error : errors) out += " [" + rz::toUtf8(error.message) + "]";
    return out;
}

// The media of a table written from the test master into a fresh folder; empty, with a failure,
// when the table is refused.
std::string written(SampleMedia& media, const std::string& rows) {
    const std::string folder = rz::test::makeTempDir("medium");
    if (media.readTable(rows) && media.write(testMaster(), folder)) return folder;
    ADD_FAILURE() << media.error();
    return std::string();
}

// The rows of an index file of the 2019 and 2020 editions, as real deliveries of 2020 fill it.
std::string laterTable(const std::string& edition) {
    return u8"edition\t" + edition + u8"\ndtd\tpublished\n"
        u8"element\t基礎情報/メディア番号\t1\nelement\t基礎情報/メディア総枚数\t1\n"
        u8"element\t基礎情報/適用要領基準\t土木202003-01\n"
        u8"element\t業務件名等/業務実績システムバージョン番号\t5.0\nelement\t業務件名等/業務実績システム登録番号\t1234567890\n"
        u8"element\t業務件名等/設計書コード\t0123\nelement\t業務件名等/業務名称\t設計業務\n"
        u8"element\t業務件名等/住所情報/住所コード\t01100\nelement\t業務件名等/住所情報/住所\t札幌市\n"
        u8"element\t業務件名等/住所情報[2]/住所コード\t01202\nelement\t業務件名等/住所情報[2]/住所\t函館市\n"
        u8"element\t業務件名等/履行期間-着手\t2020-06-01\nelement\t業務件名等/履行期間-完了\t2021-03-19\n"
        u8"element\t場所情報/測地系\t02\n"
        u8"element\t場所情報/境界座標情報/西側境界座標経度\t1411500\n"
        u8"element\t場所情報/境界座標情報/東側境界座標経度\t1412000\n"
        u8"element\t場所情報/境界座標情報/北側境界座標緯度\t0430500\n"
        u8"element\t場所情報/境界座標情報/南側境界座標緯度\t0430000\n"
        u8"element\t施設情報/施設コード\nelement\t施設情報/施設名称\nelement\t施設情報/測地系\n"
        u8"element\t施設情報/緯度経度/施設情報緯度\nelement\t施設情報/緯度経度/施設情報経度\n"
        u8"element\t施設情報/平面直角座標/施設情報平面直角座標系番号\n"
        u8"element\t施設情報/平面直角座標/施設情報平面直角座標X座標\n"
        u8"element\t施設情報/平面直角座標/施設情報平面直角座標Y座標\n"
        u8"element\t発注者情報/発注者機関コード\t81110000\nelement\t発注者情報/発注者機関事務所名\t札幌開発建設部\n"
        u8"element\t受注者情報/受注者名\t髙橋設計①\nelement\t受注者情報/受注者コード\tK000123456\n"
        u8"element\t業務情報/主な業務の内容\t2\nelement\t業務情報/業務分野コード\t1222037\n"
        u8"element\t業務情報/業務キーワード\t護岸\nelement\t業務情報/業務概要\t護岸の設計 & 照査 <概要>\n";
}

// The rows that every edition's index file needs, then those of the edition.
std::string table(const std::string& edition) {
    if (edition == "H31_03" || edition == "R02_03") return laterTable(edition);
    std::string rows = u8"edition\t" + edition + u8"\ndtd\tpublished\n"
        u8"element\t基礎情報/メディア番号\t1\nelement\t基礎情報/メディア総枚数\t1\n"
        u8"element\t基礎情報/適用要領基準\t土木200805-01\nelement\t業務件名等/発注年度\t2008\n"
        u8"element\t業務件名等/業務名称\t設計業務\nelement\t業務件名等/履行期間-着手\t2008-06-01\n"
        u8"element\t業務件名等/履行期間-完了\t2009-03-19\n"
        u8"element\t場所情報/住所情報/住所コード\t01100\nelement\t場所情報/住所情報/住所\t札幌市\n"
        u8"element\t場所情報/住所情報/住所コード[2]\t01202\nelement\t場所情報/住所情報/住所[2]\t函館市\n"
        u8"element\t場所情報/境界座標情報/西側境界座標経度\t1411500\n"
        u8"element\t場所情報/境界座標情報/東側境界座標経度\t1412000\n"
        u8"element\t場所情報/境界座標情報/北側境界座標緯度\t430500\n"
        u8"element\t場所情報/境界座標情報/南側境界座標緯度\t430000\nelement\t施設情報\n"
        u8"element\t発注者情報/発注者コード\t81110000\nelement\t受注者情報/受注者名\t髙橋設計①\n"
        u8"element\t受注者情報/受注者コード\t123456\nelement\t業務情報/主な業務の内容\t設計\n"
        u8"element\t業務情報/業務分野\t河川\nelement\t業務情報/業務キーワード\t護岸\n"
        u8"element\t業務情報/業務概要\t護岸の設計 & 照査 <概要>\n";
    if (edition == "H13_08") {
        rows += u8"element\t業務件名等/業務番号\tA-1\nelement\t発注者情報/発注者機関事務所名\t札幌開発建設部\n";
    } else {
        rows += u8"element\t業務件名等/設計書コード\t0123\nelement\t場所情報/測地系\t01\n"
                u8"element\t発注者情報/発注者-大分類\t国土交通省\nelement\t発注者情報/発注者-中分類\t北海道開発局\n"
                u8"element\t発注者情報/発注者-小分類\t札幌開発建設部\n";
    }
    return rows;
}

// Each edition's medium, its values given in any order, passes the validating load; text is CP932
// (extension characters too) with CRLF line ends, and the DTD is the published one.
TEST(SampleMedia, EachEditionsMediumIsValidAgainstItsDtd) {
    const std::vector<std::pair<std::string, std::string>> editions = {
        {"H13_08", "INDE_D02.DTD"}, {"H16_06", "INDE_D03.DTD"}, {"H20_05", "INDE_D04.DTD"},
        {"H31_03", "INDE_D05.DTD"}, {"R02_03", "INDE_D06.DTD"}};
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.first);
        SampleMedia media;
        ASSERT_TRUE(media.readTable(table(edition.first))) << media.error();
        const std::string medium = rz::join(rz::test::makeTempDir("medium"), "DISK1");
        ASSERT_TRUE(media.write(kMaster, medium)) << media.error();
        EXPECT_EQ(media.dtdName(), edition.second);
        EXPECT_EQ(validationErrors(medium), "");

        const std::string index = rz::test::readFile(rz::join(medium, "INDEX_D.XML"));
        EXPECT_NE(index.find("<受注者名>髙橋設計①</受注者名>\r\n"), std::string::npos) << rz::toUtf8(index);
        EXPECT_NE(index.find("&amp; 照査 &lt;概要&gt;"), std::string::npos);
        EXPECT_EQ(index.find("\n"), index.find("\r\n") + 1);
        EXPECT_LT(index.find("<住所>札幌市"), index.find("<住所>函館市"));
        EXPECT_EQ(rz::test::readFile(rz::join(medium, edition.second)),
                  rz::test::readFile(rz::join(kMaster, "DOBOKU/INDEX/" + edition.first + "/" + edition.second)));
    }
}

// The media that the build writes from the shipped tables: both valid, the first listing no
// finding, the second one for each check the edition's check master runs (0, 4 and 5).
TEST(SampleMedia, TheBuildsTablesGiveValidMediaAndTheirFindings) {
    const struct {
        const char* name;
        std::vector<std::string> categories;
    } cases[] = {
        {"design_h20_05_ok", {}},
        {"design_h20_05_findings",
         {"共通チェック", "書式チェック", "固定データチェック", "整合チェック", "ファイル比較チェック", "命名チェック",
          "共通チェック"}},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const std::string medium = rz::join(kSamples, sample.name);
        for (const char* file : {"INDEX_D.XML", "REPORT/REPORT.XML", "PHOTO/PHOTO.XML"}) {
            EXPECT_EQ(validationErrors(medium, file), "") << file;
        }
        EXPECT_GT(rz::fileSize(rz::join(medium, "REPORT/REPORT01.PDF")), 0);
        SampleMedia media;
        ASSERT_TRUE(media.readTable(rz::test::readFile(std::string(ROROZ_TEST_SOURCE_DIR) + "/../tables/" + sample.name +
                                                       ".tsv")))
            << media.error();
        std::vector<std::string> categories;
        for (const Finding& finding : media.findings()) categories.push_back(finding.category);
        EXPECT_EQ(categories, sample.categories);
    }
    SampleMedia findings;
    ASSERT_TRUE(findings.readTable(rz::test::readFile(std::string(ROROZ_TEST_SOURCE_DIR) + "/../tables/design_h20_05_findings.tsv")));
    const Finding& code = findings.findings().at(2);
    EXPECT_EQ(code.number, "2");
    EXPECT_EQ(code.arguments, std::vector<std::string>{"水系・路線コード表"});
    EXPECT_EQ(code.file, "INDEX_D.XML");
    EXPECT_EQ(code.item, "対象水系路線コード");
    EXPECT_EQ(code.content, "30001");
    EXPECT_EQ(findings.findings().at(3).file, "REPORT02.PDF");
    EXPECT_NE(rz::test::readFile(rz::join(rz::join(kSamples, "design_h20_05_findings"), "INDEX_D.XML")).find("<業務名称/>"),
              std::string::npos);
}

// The rows that a construction index file (INDEX_C.XML of the edition H20_05) needs.
std::string constructionTable() {
    return u8"edition\tH20_05\nindex\tconstruction\n"
        u8"element\t基礎情報/メディア番号\t1\nelement\t基礎情報/メディア総枚数\t2\n"
        u8"element\t基礎情報/適用要領基準\t土木200805-01\nelement\t基礎情報/発注図フォルダ名\tDRAWINGS\n"
        u8"element\t工事件名等/発注年度\t2008\nelement\t工事件名等/工事番号\t01\n"
        u8"element\t工事件名等/工事名称\t護岸工事\nelement\t工事件名等/工事実績システムバージョン番号\t4\n"
        u8"element\t工事件名等/工事実績システム登録番号\t2008001234\nelement\t工事件名等/工事分野\t河川\n"
        u8"element\t工事件名等/工事業種\t一般土木\nelement\t工事件名等/工種-工法型式/工種\t護岸工\n"
        u8"element\t工事件名等/工種-工法型式/工法型式\tブロック積\n"
        u8"element\t工事件名等/住所情報/住所コード\t01100\nelement\t工事件名等/住所情報/住所\t札幌市\n"
        u8"element\t工事件名等/工期開始日\t2008-10-01\nelement\t工事件名等/工期終了日\t2009-03-19\n"
        u8"element\t工事件名等/工事内容\t護岸の築造\nelement\t場所情報/測地系\t01\n"
        u8"element\t場所情報/境界座標情報/西側境界座標経度\t1411500\n"
        u8"element\t場所情報/境界座標情報/東側境界座標経度\t1412000\n"
        u8"element\t場所情報/境界座標情報/北側境界座標緯度\t430500\n"
        u8"element\t場所情報/境界座標情報/南側境界座標緯度\t430000\nelement\t施設情報\n"
        u8"element\t発注者情報/発注者-大分類\t国土交通省\nelement\t発注者情報/発注者-中分類\t北海道開発局\n"
        u8"element\t発注者情報/発注者-小分類\t札幌開発建設部\nelement\t発注者情報/発注者コード\t81110000\n"
        u8"element\t請負者情報/請負者名\t髙橋建設①\nelement\t請負者情報/請負者コード\t123456\n";
}

// The construction index: INDEX_C.XML from the KOUJI master folder heads every medium (its own
// メディア番号 on the second), valid against the DTD beside it; INDEX_D.XML is then a free path.
TEST(SampleMedia, ConstructionIndexHeadsEveryMedium) {
    SampleMedia media;
    ASSERT_TRUE(media.readTable(constructionTable() + u8"text\tINDEX_D.XML\tx\n"
                                                      u8"medium\t2\nelement\t基礎情報/メディア番号\t2\n"))
        << media.error();
    const std::string base = rz::test::makeTempDir("construction");
    ASSERT_TRUE(media.write(kMaster, base)) << media.error();
    EXPECT_EQ(media.dtdName(), "INDE_C04.DTD");
    const std::vector<std::string> folders = media.mediumFolders(base);
    ASSERT_EQ(folders.size(), 2u);
    for (size_t n = 0; n < folders.size(); ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(validationErrors(folders[n], "INDEX_C.XML"), "");
        const std::string index = rz::test::readFile(rz::join(folders[n], "INDEX_C.XML"));
        EXPECT_NE(index.find("<!DOCTYPE constdata SYSTEM \"INDE_C04.DTD\">"), std::string::npos) << rz::toUtf8(index);
        EXPECT_NE(index.find("<メディア番号>" + std::to_string(n + 1) + "</メディア番号>"), std::string::npos);
        EXPECT_NE(index.find("<請負者名>髙橋建設①</請負者名>"), std::string::npos);
        EXPECT_EQ(rz::test::readFile(rz::join(folders[n], "INDE_C04.DTD")),
                  rz::test::readFile(rz::join(kMaster, "DOBOKU/KOUJI/H20_05/INDE_C04.DTD")));
    }
    EXPECT_EQ(rz::test::readFile(rz::join(folders[0], "INDEX_D.XML")), "x");
    EXPECT_FALSE(rz::pathExists(rz::join(folders[1], "INDEX_D.XML")));
}

// The ordering documents the build writes: the construction index and the register of the
// ordering drawings, each valid, and nothing else on the medium but their DTDs and the drawings.
TEST(SampleMedia, TheOrderingDocumentsSampleHoldsItsIndexAndDrawings) {
    const std::string medium = rz::join(kSamples, "order_h20_05");
    std::vector<std::string> listed;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(rz::osPath(medium))) {
        listed.push_back(std::filesystem::relative(entry.path(), rz::osPath(medium)).generic_string());
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"DRAWINGS", "DRAWINGS/D0PL001Z.P21", "DRAWINGS/D0PL002Z.P21",
                                                "DRAWINGS/D0PL003Z.P21", "DRAWINGS/DRAWINGS.XML", "DRAWINGS/DRAWS04.DTD",
                                                "INDEX_C.XML", "INDE_C04.DTD"}));
    EXPECT_EQ(validationErrors(medium, "INDEX_C.XML"), "");
    EXPECT_EQ(validationErrors(medium, "DRAWINGS/DRAWINGS.XML"), "");
    const std::string index = rz::test::readFile(rz::join(medium, "INDEX_C.XML"));
    EXPECT_NE(index.find("<発注図フォルダ名>DRAWINGS</発注図フォルダ名>"), std::string::npos) << rz::toUtf8(index);
    EXPECT_NE(index.find("<メディア総枚数>1</メディア総枚数>"), std::string::npos);
    const std::string drawings = rz::test::readFile(rz::join(medium, "DRAWINGS/DRAWINGS.XML"));
    EXPECT_LT(drawings.find("<図面ファイル名>D0PL001Z.P21"), drawings.find("<図面ファイル名>D0PL003Z.P21"));
}

// A management file started by `manage` takes the element rows after it, in its DTD's order, in
// the published form when asked, with its stylesheet; the index file keeps ours. DTD and XSL go
// beside each file as the master has them, once for two files of one folder.
TEST(SampleMedia, ManagedFilesFollowTheirDtdAndForm) {
    SampleMedia media;
    const std::string medium = written(media, table("H20_05") +
                                              u8"stylesheet\tINDE_D04.XSL\n"
                                              u8"manage\tDATA/TINY1.XML\tDOBOKU/TINY/T01\nform\tpublished\nstylesheet\tTINY.XSL\n"
                                              u8"element\t記録[2]/ファイル名\tB.PDF\nelement\t付記\nelement\t基礎情報/番号[2]\t2\n"
                                              u8"element\tメモ\tメモ & 書き\nelement\t基礎情報/名称\t試験\nelement\t基礎情報/番号\t1\n"
                                              u8"element\t記録/ファイル名\tA.PDF\n"
                                              u8"manage\tDATA\\TINY2.XML\tDOBOKU/TINY/T01\nelement\t基礎情報/名称\t二つ目\n"
                                              u8"element\t基礎情報/番号\t1\n"
                                              u8"manage\tOTHER/B.XML\tDOBOKU\\TINY\\T02\tB.DTD\nelement\t名称\tびー\n");
    ASSERT_FALSE(medium.empty());
    EXPECT_EQ(media.mediumFolders(medium), std::vector<std::string>{medium});
    EXPECT_EQ(rz::test::readFile(rz::join(medium, "DATA/TINY1.XML")),
              "<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n"
              "<?xml-stylesheet type=\"text/xsl\" href=\"TINY.XSL\"?>\r\n"
              "<!DOCTYPE tinydata SYSTEM \"TINY.DTD\">\r\n"
              "<tinydata DTD_version=\"01\">\r\n"
              "  <基礎情報>\r\n    <名称>試験</名称>\r\n    <番号>1</番号>\r\n    <番号>2</番号>\r\n  </基礎情報>\r\n"
              "  <記録>\r\n    <ファイル名>A.PDF</ファイル名>\r\n  </記録>\r\n"
              "  <記録>\r\n    <ファイル名>B.PDF</ファイル名>\r\n  </記録>\r\n"
              "  <メモ>メモ &amp; 書き</メモ>\r\n  <付記></付記>\r\n</tinydata>\r\n");
    for (const char* file : {"DATA/TINY1.XML", "DATA/TINY2.XML", "OTHER/B.XML", "INDEX_D.XML"}) {
        EXPECT_EQ(validationErrors(medium, file), "") << file;
    }
    const std::string tiny = rz::join(testMaster(), "DOBOKU/TINY/T01");
    EXPECT_EQ(rz::test::readFile(rz::join(medium, "DATA/TINY.DTD")), rz::test::readFile(rz::join(tiny, "TINY.DTD")));
    EXPECT_EQ(rz::test::readFile(rz::join(medium, "DATA/TINY.XSL")), rz::test::readFile(rz::join(tiny, "TINY.XSL")));
    EXPECT_FALSE(rz::pathExists(rz::join(medium, "OTHER/A.DTD")));
    const std::string second = rz::test::readFile(rz::join(medium, "DATA/TINY2.XML"));
    EXPECT_EQ(second.find("shift_jis"), std::string::npos) << "the form belongs to the file it follows";
    EXPECT_EQ(second.find("xml-stylesheet"), std::string::npos);

    const std::string index = rz::test::readFile(rz::join(medium, "INDEX_D.XML"));
    EXPECT_EQ(index.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
                          "<?xml-stylesheet type=\"text/xsl\" href=\"INDE_D04.XSL\"?>\r\n<!DOCTYPE gyomudata SYSTEM \"INDE_D04.DTD\">\r\n",
                          0),
              0u)
        << index;
    EXPECT_NE(index.find("<施設情報/>"), std::string::npos);
    EXPECT_EQ(rz::test::readFile(rz::join(medium, "INDE_D04.XSL")),
              rz::test::readFile(rz::join(kMaster, "DOBOKU/INDEX/H20_05/INDE_D04.XSL")));
}

// An altered DTD replaces one declaration in the DTD beside the file that the row follows: the
// same values no longer pass the validating load; another file of the same master stays valid.
TEST(SampleMedia, AlteredDtdReplacesOneDeclarationOfItsFile) {
    SampleMedia media;
    const std::string medium = written(media, table("H20_05") + u8"dtd\taltered\t<!ELEMENT 受注者情報 (受注者名)>\n"
                                              u8"manage\tT/TINY1.XML\tDOBOKU/TINY/T01\n"
                                              u8"dtd\taltered\t<!ELEMENT 基礎情報 (名称)>\n"
                                              u8"element\t基礎情報/名称\t試験\nelement\t基礎情報/番号\t1\n"
                                              u8"manage\tU/TINY2.XML\tDOBOKU/TINY/T01\n"
                                              u8"element\t基礎情報/名称\t試験\nelement\t基礎情報/番号\t1\n");
    ASSERT_FALSE(medium.empty());
    const std::string index = rz::test::readFile(rz::join(medium, "INDE_D04.DTD"));
    EXPECT_NE(index.find("<!ELEMENT 受注者情報 (受注者名)>"), std::string::npos);
    EXPECT_EQ(index.find("(受注者名,受注者コード)"), std::string::npos);
    EXPECT_NE(rz::test::readFile(rz::join(medium, "T/TINY.DTD")).find("<!ELEMENT 基礎情報 (名称)>"), std::string::npos);
    EXPECT_NE(validationErrors(medium), "");
    EXPECT_NE(validationErrors(medium, "T/TINY1.XML"), "");
    EXPECT_EQ(validationErrors(medium, "U/TINY2.XML"), "");
}

// Files by text, empty folders, master copies and sizes; a `medium` row puts each medium into
// DISK<n>, the later ones carrying the first one's index file with their own changes.
TEST(SampleMedia, OtherEntriesAndFurtherMedia) {
    SampleMedia media;
    const std::string base = written(media, table("H20_05") +
                                            u8"text\tREADME.TXT\t読んでください\ntext\tEMPTY.TXT\nfolder\tEMPTY/SUB\n"
                                            u8"copy\tDATA/NOTE.TXT\tDOBOKU/TINY/T01/NOTE.TXT\nfile\tREPORT/R1.PDF\t3\n"
                                            u8"medium\t2\nelement\t基礎情報/メディア番号\t2\nfile\tREPORT/R2.PDF\t5\n"
                                            u8"manage\tDATA/TINY1.XML\tDOBOKU/TINY/T01\nelement\t基礎情報/名称\t二枚目\n"
                                            u8"element\t基礎情報/番号\t1\n"
                                            u8"medium\t1\ntext\tLAST.TXT\tx\npdf\tREPORT/R3.PDF\t2\n"
                                            u8"jpeg\tPHOTO/P1.JPG\n");
    ASSERT_FALSE(base.empty());
    const std::string first = rz::join(base, "DISK1"), second = rz::join(base, "DISK2");
    EXPECT_EQ(media.mediumFolders(base), (std::vector<std::string>{first, second}));
    EXPECT_EQ(rz::test::readFile(rz::join(first, "README.TXT")), "読んでください");
    EXPECT_EQ(rz::fileSize(rz::join(first, "EMPTY.TXT")), 0);
    EXPECT_TRUE(rz::folderExists(rz::join(first, "EMPTY/SUB")));
    EXPECT_EQ(rz::test::readFile(rz::join(first, "DATA/NOTE.TXT")), "メモ\n");
    EXPECT_EQ(rz::fileSize(rz::join(first, "REPORT/R1.PDF")), 3);
    EXPECT_TRUE(rz::fileExists(rz::join(first, "LAST.TXT")));
    // a real PDF and a real JPEG, as a preview converts them
    const std::string pdf = rz::test::readFile(rz::join(first, "REPORT/R3.PDF"));
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
    const std::string jpeg = rz::test::readFile(rz::join(first, "PHOTO/P1.JPG"));
    ASSERT_GT(jpeg.size(), 3u);
    EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
    EXPECT_FALSE(rz::pathExists(rz::join(first, "DATA/TINY1.XML")));
    EXPECT_EQ(rz::fileSize(rz::join(second, "REPORT/R2.PDF")), 5);
    EXPECT_FALSE(rz::pathExists(rz::join(second, "README.TXT")));
    EXPECT_EQ(validationErrors(second, "DATA/TINY1.XML"), "");
    for (const std::string& medium : {first, second}) EXPECT_EQ(validationErrors(medium), "") << medium;
    const std::string index = rz::test::readFile(rz::join(second, "INDEX_D.XML"));
    EXPECT_NE(index.find("<メディア番号>2</メディア番号>"), std::string::npos) << index;
    EXPECT_NE(index.find("<受注者名>髙橋設計①</受注者名>"), std::string::npos);
    EXPECT_NE(rz::test::readFile(rz::join(first, "INDEX_D.XML")).find("<メディア番号>1</メディア番号>"), std::string::npos);
    EXPECT_EQ(rz::test::readFile(rz::join(second, "INDE_D04.DTD")), rz::test::readFile(rz::join(first, "INDE_D04.DTD")));
}

// A drawing row writes an SXF drawing of the form of its extension that Draftlink reads as the row
// says: its version, the attribute file beside it, the rasters it refers to and its layers.
TEST(SampleMedia, DrawingRowsWriteWhatDraftlinkReads) {
    SampleMedia media;
    const std::string base = written(media, table("H20_05") +
                                            u8"sxf\tDRAWING/D0PL001Z.P21\t3.0\tSAF\traster\tD0PL001Z.TIF\tlayer\tD-BMK\t"
                                            u8"layer\tD-STR\nfile\tDRAWING/D0PL001Z.TIF\t4\n"
                                            u8"sxf\tDRAWING/D0PL002Z.SFC\t2.0\tlayer\tD-TTL\traster\tA.TIF\traster\tB.TIF\n");
    ASSERT_FALSE(base.empty());
    HMODULE draftlink = LoadLibrary(DRAFTLINK_PATH);
    ASSERT_NE(draftlink, nullptr);
    typedef int (*CheckSxf)(std::string, std::string*, std::string*, int32_t*, std::vector<std::string>*,
                            std::vector<bool>*, std::vector<int>*);
    typedef int (*GetLayer)(std::string, int32_t*, std::vector<std::string>*);
    auto check = reinterpret_cast<CheckSxf>(reinterpret_cast<void*>(GetProcAddress(draftlink, MAKEINTRESOURCE(1))));
    auto layersOf = reinterpret_cast<GetLayer>(reinterpret_cast<void*>(GetProcAddress(draftlink, MAKEINTRESOURCE(2))));
    ASSERT_NE(check, nullptr);
    ASSERT_NE(layersOf, nullptr);
    const struct {
        const char* file;
        const char* version;
        bool attributes;
        std::vector<std::string> rasters;
        std::vector<std::string> layers;
    } drawings[] = {
        // the attribute file's image is the first raster once more
        {"DRAWING/D0PL001Z.P21", "3.0", true, {"D0PL001Z.TIF", "D0PL001Z.TIF"}, {"D-BMK", "D-STR"}},
        {"DRAWING/D0PL002Z.SFC", "2.0", false, {"A.TIF", "B.TIF"}, {"D-TTL"}},
    };
    for (const auto& d : drawings) {
        SCOPED_TRACE(d.file);
        const std::string path = rz::join(base, d.file);
        std::string version, attributeFile;
        int32_t rasterCount = 0;
        std::vector<std::string> rasterNames;
        std::vector<bool> rasterExists;
        std::vector<int> rasterKinds;
        ASSERT_EQ(check(path, &version, &attributeFile, &rasterCount, &rasterNames, &rasterExists, &rasterKinds), 0);
        EXPECT_EQ(version, d.version);
        EXPECT_EQ(!attributeFile.empty(), d.attributes) << attributeFile;
        EXPECT_EQ(rasterCount, static_cast<int32_t>(d.rasters.size()));
        std::vector<std::string> names;
        for (const std::string& name : rasterNames) names.push_back(rz::fileName(name));
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, d.rasters);
        int32_t layerCount = 0;
        std::vector<std::string> layers;
        ASSERT_EQ(layersOf(path, &layerCount, &layers), 0);
        EXPECT_EQ(layers, d.layers);
    }
    EXPECT_TRUE(rz::fileExists(rz::join(base, "DRAWING/D0PL001Z.SAF")));
    EXPECT_FALSE(rz::pathExists(rz::join(base, "DRAWING/D0PL002Z.SAF")));
    FreeLibrary(draftlink);
}

// A finding names the file of its column, or the management file it follows; its message comes
// from the master text with its arguments in order, or stands as written.
TEST(SampleMedia, FindingRowsNameTheirFileAndMessage) {
    SampleMedia media;
    ASSERT_TRUE(media.readTable(u8"edition\tH20_05\n"
                                u8"finding\t共通チェック\t1\t\tエラー\t業務名称\t\n"
                                u8"manage\tDATA/TINY1.XML\tDOBOKU/TINY/T01\n"
                                u8"finding\tデータ比較チェック\t1\t26.00|ポンプ|管\t注意\t備考\t26.00\n"
                                u8"finding\t=\tそのままの文です。\t\tエラー\tファイル名\tBED0003.XML\tBED0003.XML\n"
                                u8"finding\t整合チェック\t3\tA\t注意\t\t\t\n"
                                u8"medium\t2\nfinding\t共通チェック\t1\t\tエラー\t名称\t\n"))
        << media.error();
    const std::vector<Finding>& findings = media.findings();
    ASSERT_EQ(findings.size(), 5u);
    const std::vector<std::string> files = {"INDEX_D.XML", "TINY1.XML", "BED0003.XML", "", "INDEX_D.XML"};
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(findings[i].file, files[i]) << i;
    // "ポ" ends in the byte of '|': it stays one character of the argument
    EXPECT_EQ(findings[1].arguments, (std::vector<std::string>{"26.00", "ポンプ", "管"}));
    EXPECT_TRUE(findings[2].literal());
    EXPECT_EQ(findings[2].number, "そのままの文です。");
    EXPECT_TRUE(findings[0].arguments.empty());

    const struct {
        const char* text;
        std::vector<std::string> arguments;
        bool fits;
        const char* message;
    } messages[] = {
        {"%s と %s のどちらかに記入が必要です。", {"甲", "乙"}, true, "甲 と 乙 のどちらかに記入が必要です。"},
        {"データ長 %d バイト、%-5.2lls まで 100%%", {"6", "表"}, true, "データ長 6 バイト、表 まで 100%"},
        {"必須の項目に値がありません。", {}, true, "必須の項目に値がありません。"},
        {"%s 未満（%s）", {"1"}, false, ""},
        {"値がありません。", {"1"}, false, ""},
        {"壊れた %", {"1"}, false, ""},
    };
    for (const auto& m : messages) {
        SCOPED_TRACE(m.text);
        Finding finding;
        finding.arguments = m.arguments;
        std::string out;
        EXPECT_EQ(finding.message(m.text, out), m.fits);
        if (m.fits) {
            EXPECT_EQ(out, m.message);
        }
    }
}

// Rows that cannot be placed are refused with their line, and nothing outside the medium is written.
TEST(SampleMedia, RefusesRowsItCannotPlaceNamingTheLine) {
    const struct {
        const char* name;
        std::string extra;
        bool readable;  // refused when read (else when written)
        const char* message;
        int below = 0;  // the refused row's distance from the first extra row
    } cases[] = {
        {"unknown kind", u8"picture\tA.JPG\n", true, u8"a row that cannot be read"},
        {"file size not a number", u8"file\tA.PDF\tbig\n", true, u8"a row that cannot be read"},
        {"a PDF of no pages", u8"pdf\tA.PDF\t0\n", true, u8"a row that cannot be read"},
        {"a PDF without its pages", u8"pdf\tA.PDF\n", true, u8"a row that cannot be read"},
        {"a JPEG path climbing out", u8"jpeg\t../A.JPG\n", true, u8"path leaves the medium"},
        {"text Shift_JIS cannot hold", u8"element\t業務情報/業務概要\t\U0001F600\n", true, u8"text that Shift_JIS"},
        {"unknown element", u8"element\t業務情報/業務目的\tx\n", false, u8"unknown element 業務目的"},
        {"element in the wrong parent", u8"element\t業務件名等/住所\tx\n", false, u8"unknown element 住所"},
        {"text in a group", u8"element\t場所情報\tx\n", false, u8"element 場所情報 holds elements"},
        {"bad repeat number", u8"element\t施設情報/施設名称[0]\tx\n", false, u8"bad repeat number"},
        {"absolute file path", u8"file\t/tmp/X.PDF\t1\n", true, u8"absolute path"},
        {"file path climbing out", u8"file\tREPORT/../../X.PDF\t1\n", true, u8"path leaves the medium"},
        {"altered declaration of nothing", u8"dtd\taltered\t<!ELEMENT 目的 (#PCDATA)>\n", false, u8"no such element"},
        {"absolute management file", u8"manage\t/X.XML\tDOBOKU/TINY/T01\n", true, u8"absolute path: /X.XML"},
        {"master folder climbing out", u8"manage\tX.XML\tDOBOKU/../../etc\n", true, u8"path leaves the master"},
        {"master copy climbing out", u8"copy\tX.TXT\t../NOTE.TXT\n", true, u8"path leaves the master"},
        {"text climbing out", u8"text\t..\\X.TXT\tx\n", true, u8"path leaves the medium"},
        {"absolute folder", u8"folder\tC:\\X\n", true, u8"absolute path"},
        {"DTD name with a folder", u8"manage\tX.XML\tDOBOKU/TINY\tT01/TINY.DTD\n", true, u8"a row that cannot be read"},
        {"the index file's path again", u8"file\tindex_d.xml\t1\n", true, u8"index_d.xml is placed already by the index file"},
        {"one path twice", u8"folder\tA\nfile\ta/\t1\n", true, u8"a/ is placed already by line", 1},
        {"a medium skipped", u8"medium\t3\n", true, u8"medium 3 does not follow medium 1"},
        {"medium 0", u8"medium\t0\n", true, u8"medium 0 does not follow"},
        {"a literal message with arguments", u8"finding\t=\t文\ta\tエラー\t\t\n", true, u8"a literal message takes no"},
        {"a second edition", u8"edition\tH16_06\n", true, u8"a second edition row"},
        {"a second index", u8"index\tconstruction\nindex\tconstruction\n", true, u8"a second index row", 1},
        {"an index of no known kind", u8"index\tdesign\n", true, u8"a row that cannot be read"},
        {"an index after a medium", u8"medium\t2\nindex\tconstruction\n", true,
         u8"the index row comes before medium and finding rows", 1},
        {"an index on a path taken", u8"file\tINDEX_C.XML\t1\nindex\tconstruction\n", true,
         u8"INDEX_C.XML is placed already by line", 1},
        {"a form of no name", u8"form\tours\n", true, u8"a row that cannot be read"},
        {"the index file's element after manage",
         u8"manage\tX.XML\tDOBOKU/TINY/T01\nelement\t業務情報/業務概要\tx\n", false, u8"unknown element 業務情報 under tinydata", 1},
        {"a master folder without DTD", u8"manage\tX.XML\tDOBOKU/NONE\n", false, u8"no DTD in DOBOKU/NONE"},
        {"a master folder of two DTDs", u8"manage\tX.XML\tDOBOKU/TINY/T02\n", false, u8"several DTDs in DOBOKU/TINY/T02: name one"},
        {"a DTD the folder lacks", u8"manage\tX.XML\tDOBOKU/TINY/T01\tNONE.DTD\n", false,
         u8"cannot read DOBOKU/TINY/T01/NONE.DTD"},
        {"a stylesheet the folder lacks", u8"stylesheet\tNONE.XSL\n", false, u8"cannot read DOBOKU/INDEX/H20_05/NONE.XSL"},
        {"a master file that is not there", u8"copy\tX.TXT\tDOBOKU/NONE.TXT\n", false, u8"cannot read DOBOKU/NONE.TXT"},
        {"two DTDs of one name beside", u8"manage\tD/A.XML\tDOBOKU/TINY/T01\ndtd\taltered\t<!ELEMENT メモ (#PCDATA|付記)*>\n"
         u8"manage\tD/B.XML\tDOBOKU/TINY/T01\n", false, u8"D/TINY.DTD beside it differs from the one written for line", 2},
        {"a DTD beside on a file's path", u8"file\tD/TINY.DTD\t1\nmanage\tD/A.XML\tDOBOKU/TINY/T01\n", false,
         u8"D/TINY.DTD beside it is placed by line", 1},
        {"a drawing of another form", u8"sxf\tD/A.DWG\t3.0\n", true, u8"an SXF drawing is a .P21 or .SFC file"},
        {"a drawing of no known version", u8"sxf\tD/A.P21\t4.0\n", true, u8"SXF version 2.0, 3.0 or 3.1"},
        {"a drawing with an unknown word", u8"sxf\tD/A.P21\t3.0\tcolour\tred\n", true,
         u8"after the version: SAF, raster <name> or layer <name>"},
        {"a raster without a name", u8"sxf\tD/A.SFC\t2.0\traster\n", true,
         u8"after the version: SAF, raster <name> or layer <name>"},
        {"a drawing climbing out", u8"sxf\t../A.P21\t3.0\n", true, u8"path leaves the medium"},
        {"an attribute file on a path taken", u8"file\tD/A.SAF\t1\nsxf\tD/A.P21\t3.0\tSAF\n", true,
         u8"D/A.SAF is placed already by line", 1},
    };
    const std::string rows = table("H20_05");
    const size_t firstExtra = std::count(rows.begin(), rows.end(), '\n') + 1;
    for (const auto& c : cases) {
        const std::string line = "line " + std::to_string(firstExtra + c.below) + ": ";
        SCOPED_TRACE(c.name);
        SampleMedia media;
        const bool read = media.readTable(table("H20_05") + c.extra);
        EXPECT_EQ(read, !c.readable);
        if (read) {
            const std::string base = rz::test::makeTempDir("refused");
            EXPECT_FALSE(media.write(testMaster(), rz::join(base, "DISK1")));
            EXPECT_FALSE(rz::pathExists(rz::join(base, "X.PDF")));
        }
        EXPECT_EQ(media.error().rfind(line + c.message, 0), 0u) << media.error();
    }
    SampleMedia noEdition;
    EXPECT_FALSE(noEdition.readTable(u8"element\t業務情報/業務概要\tx\n"));
    SampleMedia unknownEdition;
    ASSERT_TRUE(unknownEdition.readTable(u8"edition\tH99_01\n"));
    EXPECT_FALSE(unknownEdition.write(kMaster, rz::test::makeTempDir("refused")));
}

}  // namespace
