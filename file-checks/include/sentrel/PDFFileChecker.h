// The PDF file check of a delivered document: bookmarks, a thumbnail of the page it opens at, an
// opening zoom of 100 % and a size limit, read by the PDF analyser (structure only). Messages of
// the category "PDFチェック": 2 no bookmarks (also: processing failed), 3 no thumbnail, 4 not at
// 100 %, 5 the file cannot be read (caution), 6 larger than the limit (with the limit in MB).
#pragma once

#include <axiomet/IDataDiskLastChecker.h>

#include <string>

class CheckErrMsgOperator;
class CheckerItems;
class CheckErrReporter;
class IRule;

struct PDFCHECKINFO {
    bool equalZoom;  // opens at 100 % zoom
    bool outline;    // the outline has an item
    bool thumbNail;  // the page it opens at has a thumbnail
};

// False only when the file cannot be read; the flags stay unset for whatever the file lacks.
bool checkPDFFileInfo(std::string& path, PDFCHECKINFO& info);

class PDFFileChecker : public IDataDiskLastChecker {
public:
    PDFFileChecker(IRule* rule, CheckErrReporter* reporter);
    ~PDFFileChecker() override;

    bool check(IRoroz* object) const override;

    virtual bool checkProcessing();
    // False when the file is larger than the work area's "PDF_SIZE" megabytes (with
    // "PDF_SIZE_CHECK" on); `message` then holds the finding.
    virtual bool checkFileSize(std::string& message);
    virtual void createErrMessage_Outline();
    virtual void createErrMessage_ThumbNail();
    virtual void createErrMessage_EqualZoom();
    // False when the current group lists `item` under "例外".
    virtual bool doPDFCheck(const std::string& item);
    // Made on first use over master 7; null while its records cannot be read. BrumeException
    // without the common master manager.
    virtual CheckErrMsgOperator* getCheckErrMsgOperator();

protected:
    std::string messageOf(const char* code);
    void report(const char* code, const char* kind);

    CheckerItems* m_pCheckerItems;
    CheckErrMsgOperator* m_pMsgOperator;
    bool m_msgOperatorMade;
};
