#include <garnox/PDFSettingMasterOperator.h>

#include <brume/BrumeException.h>

#include "MasterRecords.h"

const std::string PDFSettingMasterOperator::PDF_SIZE_CHECK = "PDF_SIZE_CHECK";
const std::string PDFSettingMasterOperator::PDF_SIZE = "PDF_SIZE";
const std::string PDFSettingMasterOperator::PDF_BOOKMARK_CHECK = "PDF_BOOKMARK_CHECK";
const std::string PDFSettingMasterOperator::PDF_FONT_CHECK = "PDF_FONT_CHECK";
const std::string PDFSettingMasterOperator::PDF_YOUSHISIZE_CHECK = "PDF_YOUSHISIZE_CHECK";

PDFSettingMasterOperator::PDFSettingMasterOperator(IMaster* master, bool editable)
    : CommonMasterOperator(master, editable) {}

PDFSettingMasterOperator::~PDFSettingMasterOperator() = default;

bool PDFSettingMasterOperator::isOn(const std::string& key) {
    MasterData record = garnox::firstRecordWith(*this, DRT_TARGET, key);
    return !record.isNull() && garnox::paramNumber(record, DRT_DATA) == 1;
}

bool PDFSettingMasterOperator::isPDFSizeCheck() { return isOn(PDF_SIZE_CHECK); }

bool PDFSettingMasterOperator::isPDFBookMarkCheck() { return isOn(PDF_BOOKMARK_CHECK); }

bool PDFSettingMasterOperator::isPDFFontCheck() { return isOn(PDF_FONT_CHECK); }

bool PDFSettingMasterOperator::isPDFYoushiSizeCheck() { return isOn(PDF_YOUSHISIZE_CHECK); }

unsigned int PDFSettingMasterOperator::getPDFSizeCheck() {
    MasterData record = garnox::firstRecordWith(*this, DRT_TARGET, PDF_SIZE);
    if (record.isNull()) throw BrumeException();
    return garnox::paramNumber(record, DRT_DATA);
}
