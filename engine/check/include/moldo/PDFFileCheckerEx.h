// Disk-last check id 1008: one delivered PDF file checked by the PDF check library (Pagewarden in
// EXTENSION, loaded for the file and freed after it) for the properties the guideline asks for, and
// for its size ("PDF_SIZE" megabytes). Every property the file does not meet is a file-contents
// report of category "PDFチェック", Evaluation::Warning where the message's "表示" is 1, else Evaluation::Error; "20" when
// the library cannot be used, "5", "21" or "22" when it could not complete the check. Return values:
// 10 while a file is processed, 1 for a file that is no PDF, 11 for a file not on the medium read
// (kept for the next medium). Log lines (normal): "[%s]をチェック中...(0x%X)" and
// "[%s]のチェックが完了しました。(0x%X)". Rule packs derive from it; the order of the virtual
// operations is their contract.
#pragma once

#include <axiomet/IDataDiskLastChecker.h>

#include <memory>
#include <string>

class CheckErrMsgOperator;
class CheckerItems;

class PDFFileCheckerEx : public IDataDiskLastChecker {
public:
    PDFFileCheckerEx(IRule* rule, CheckErrReporter* reporter);
    ~PDFFileCheckerEx() override;

    // The file once for every parameter record that lists its kind; false when a file that could
    // not be processed cannot be reported.
    bool check(IRoroz* object) const override;

protected:
    virtual bool checkProcessing() const;
    // False when the file is larger than the limit, with the message and evaluation to report.
    virtual bool checkFileSize(std::string& message, std::string& evaluation) const;
    virtual void createErrMessage(const std::string& number) const;
    // Whether the item is asked for: not under "例外" and known to the error-message master.
    virtual bool doPDFCheck(std::string name, const std::string& number) const;
    // The error-message operator, made at the first call; null when master 7's records cannot be
    // read (then and at every later call).
    virtual CheckErrMsgOperator* getCheckErrMsgOperator() const;

    mutable CheckerItems* m_pCheckerItems = nullptr;

private:
    void setResult(ReturnValue value) const;

    mutable std::unique_ptr<CheckErrMsgOperator> m_pMessages;
    mutable bool m_messagesTried = false;
};
