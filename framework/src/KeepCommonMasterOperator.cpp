/*
 * Turns the records of the keep-item master into KEEP_INFO rows. getKeepInfo walks the records,
 * passes over those of another target and copies each parameter into the row field that belongs to
 * it. Apart from the two combo fields, which are lists, values are handed on as text, so reading
 * flags and widths is left to the caller.
 */
#include <garnox/KeepCommonMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include "MasterRecords.h"

// These names are lookup keys into the master's records, not display text, so they have to agree
// with the master data.
const char* const KeepCommonMasterOperator::KEEP_TARGET = "対象";
const char* const KeepCommonMasterOperator::KEEP_DISPNAME = "表示項目名";
const char* const KeepCommonMasterOperator::KEEP_XMLDESIGNINITGETNAME = "XML設計初期値取得項目名";
const char* const KeepCommonMasterOperator::KEEP_XMLCONSTINITGETNAME = "XML工事初期値取得項目名";
const char* const KeepCommonMasterOperator::KEEP_INITDATA = "初期値データ";
const char* const KeepCommonMasterOperator::KEEP_XMLSAVENAME = "XML保存項目名";
const char* const KeepCommonMasterOperator::KEEP_SAVE = "保存";
const char* const KeepCommonMasterOperator::KEEP_CELLTYPE = "セルタイプ";
const char* const KeepCommonMasterOperator::KEEP_CELLWIDTH = "セル幅";
const char* const KeepCommonMasterOperator::KEEP_INPUTFILTER = "入力フィルター";
const char* const KeepCommonMasterOperator::KEEP_REQUIREDCHECK = "必須チェック";
const char* const KeepCommonMasterOperator::KEEP_DESIGNINPUT = "設計入力可";
const char* const KeepCommonMasterOperator::KEEP_CONSTINPUT = "工事入力可";
const char* const KeepCommonMasterOperator::KEEP_DESIGNCOMBO = "設計コンボデータ";
const char* const KeepCommonMasterOperator::KEEP_CONSTCOMBO = "工事コンボデータ";

KeepCommonMasterOperator::KeepCommonMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MASTER_KEEPCOMMON, editable) {
    setTargetName("keepitem");
}

KeepCommonMasterOperator::~KeepCommonMasterOperator() = default;

// An empty target takes every record. Rows are appended and the vector's whole size is returned:
// one row passed in and two matches give 3.
unsigned int KeepCommonMasterOperator::getKeepInfo(std::vector<KEEP_INFO>& rows, std::string target) {
    using garnox::paramText;
    garnox::walkRecords(*this, [&](const MasterData& record) {
        if (!target.empty() && !garnox::matches(paramText(record, KEEP_TARGET), target)) return true;
        // A fresh row per record keeps values of the previous one from carrying over.
        KEEP_INFO row;
        row.target = paramText(record, KEEP_TARGET);
        row.dispName = paramText(record, KEEP_DISPNAME);
        row.xmlDesignInitGetName = paramText(record, KEEP_XMLDESIGNINITGETNAME);
        row.xmlConstInitGetName = paramText(record, KEEP_XMLCONSTINITGETNAME);
        row.initData = paramText(record, KEEP_INITDATA);
        row.xmlSaveName = paramText(record, KEEP_XMLSAVENAME);
        row.save = paramText(record, KEEP_SAVE);
        row.cellType = paramText(record, KEEP_CELLTYPE);
        row.cellWidth = paramText(record, KEEP_CELLWIDTH);
        row.inputFilter = paramText(record, KEEP_INPUTFILTER);
        row.requiredCheck = paramText(record, KEEP_REQUIREDCHECK);
        row.designInput = paramText(record, KEEP_DESIGNINPUT);
        row.constInput = paramText(record, KEEP_CONSTINPUT);
        // A combo parameter can hold several values, so the whole list is taken instead of a
        // single text.
        row.designCombo = garnox::paramValues(record, KEEP_DESIGNCOMBO);
        row.constCombo = garnox::paramValues(record, KEEP_CONSTCOMBO);
        rows.push_back(row);
        return true;
    });
    return static_cast<unsigned int>(rows.size());
}
