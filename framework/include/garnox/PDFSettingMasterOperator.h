// The PDF check settings, of the common record layout: a setting is the record whose target is
// its key, its value the record's "データ". A switch is on when its value reads as 1; a
// missing switch is off, a missing size limit throws BrumeException.
#pragma once

#include <garnox/CommonMasterOperator.h>

#include <string>

class IMaster;

class PDFSettingMasterOperator : public CommonMasterOperator {
public:
    static const std::string PDF_SIZE_CHECK;
    static const std::string PDF_SIZE;
    static const std::string PDF_BOOKMARK_CHECK;
    static const std::string PDF_FONT_CHECK;
    static const std::string PDF_YOUSHISIZE_CHECK;

    PDFSettingMasterOperator(IMaster* master, bool editable);
    ~PDFSettingMasterOperator() override;

    virtual bool isPDFSizeCheck();
    virtual bool isPDFBookMarkCheck();
    virtual bool isPDFFontCheck();
    // The size limit.
    virtual unsigned int getPDFSizeCheck();
    virtual bool isPDFYoushiSizeCheck();

private:
    bool isOn(const std::string& key);
};
