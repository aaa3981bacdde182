#include <garnox/CheckErrMsgOperator.h>

#include <vector>

const char* const CheckErrMsgOperator::CDM_COMMON = "共通チェック";
const char* const CheckErrMsgOperator::CDM_OVERLAP = "重複データチェック";
const char* const CheckErrMsgOperator::CDM_EXIST = "整合チェック";
const char* const CheckErrMsgOperator::CDM_FORMAT = "書式チェック";
const char* const CheckErrMsgOperator::CDM_NAMING = "命名チェック";
const char* const CheckErrMsgOperator::CDM_FIXED = "固定データチェック";
const char* const CheckErrMsgOperator::CDM_NUMSTRING = "ゼロ埋め禁止チェック";
const char* const CheckErrMsgOperator::CDM_NUMRANGE = "数値範囲チェック";
const char* const CheckErrMsgOperator::CDM_COMPARE = "データ比較チェック";
const char* const CheckErrMsgOperator::CDM_LOCATION = "場所情報チェック";
const char* const CheckErrMsgOperator::CDM_CADLOCATION = "CAD場所情報チェック";
const char* const CheckErrMsgOperator::CDM_CADNAMING = "CAD図面チェック";
const char* const CheckErrMsgOperator::CDM_SURVEY = "測量固有チェック";
const char* const CheckErrMsgOperator::CDM_BEDFILE = "ボーリング交換用データファイルチェック";
const char* const CheckErrMsgOperator::CDM_STLIST = "STLIST.XMLファイルチェック";
const char* const CheckErrMsgOperator::CDM_TSFILE = "データシート交換用データファイルチェック";
const char* const CheckErrMsgOperator::CDM_DRAFILE = "電子簡略柱状図ファイルチェック";
const char* const CheckErrMsgOperator::CDM_DOUROFILE = "道路工事完成図ファイルチェック";
const char* const CheckErrMsgOperator::CDM_ORGFILE = "オリジナルファイル禁則文字チェック";
const char* const CheckErrMsgOperator::CDM_PDFFILE = "PDFチェック";
const char* const CheckErrMsgOperator::CDM_EXIFFILE = "EXIFチェック";
const char* const CheckErrMsgOperator::CDM_RELATION = "基準組み合わせチェック";
const char* const CheckErrMsgOperator::CDM_FILECOMPARE = "ファイル比較チェック";
const char* const CheckErrMsgOperator::CDM_FILENAMINGCOMPARE = "ファイル名称比較チェック";
const char* const CheckErrMsgOperator::CDM_REGISTER_FILENUM = "ファイル総数チェック";
const char* const CheckErrMsgOperator::CDM_DRAW_DATA = "図面ファイルチェック";
const char* const CheckErrMsgOperator::CDM_IDOKEIDO = "緯度経度チェック";
const char* const CheckErrMsgOperator::CDM_PAIRINPUT = "ペア入力チェック";
const char* const CheckErrMsgOperator::CDM_XSL = "XSLチェック";

CheckErrMsgOperator::CheckErrMsgOperator(IMaster* master) : CommonMasterOperator(master, false) {}

CheckErrMsgOperator::CheckErrMsgOperator(const CheckErrMsgOperator& other) = default;

CheckErrMsgOperator::~CheckErrMsgOperator() = default;

std::string CheckErrMsgOperator::getErrMessage(std::string category, std::string number) {
    try {
        std::vector<MasterData> found;
        if (getData(found, category, number) == 0 || found.empty()) return std::string();
        return found.front().getParam(DRT_DATA).toString();
    } catch (...) {
        return std::string();
    }
}
