// The original-file check: the text of a delivered word-processor document, text file or
// spreadsheet is read by the library itself (TXT as CP932, DOCX, XLSX) and searched for the
// characters the engine's forbidden-character test rejects. Other kinds are skipped with an
// information finding. Messages of the category "オリジナルファイル禁則文字チェック" (cautions):
// 1 the check failed, 2 the file cannot be read, 3 a forbidden character in a document (character,
// page), 4 in a spreadsheet (character, sheet).
#pragma once

#include <axiomet/IDataDiskLastChecker.h>

#include <string>
#include <vector>

class CheckErrReporter;
class IRule;
class OrgCheckInfoManager;

class OrgFileChecker : public IDataDiskLastChecker {
public:
    enum eRetType { RET_OK = 0, RET_GETTEXT_ERR = 1, RET_OPERAND_ERR = 2 };

    OrgFileChecker(IRule* rule, CheckErrReporter* reporter, bool allowFullWidthAlnum);
    ~OrgFileChecker() override;

    bool check(IRoroz* object) const override;
    virtual bool checkProcessing();

protected:
    // The text of the file, by the kind checkFileType set: 1 when it was read.
    int loadFile(const std::string& path);
    int unLoadFile();
    // 1 for a kind whose text can be read (0 document or text, 1 spreadsheet); otherwise an
    // information finding and 0.
    int checkFileType(const std::string& path);
    eRetType taskOrgCheckDoc(const std::string& path, const std::string& name, OrgCheckInfoManager& findings);
    eRetType taskOrgCheckXls(const std::string& path, const std::string& name, OrgCheckInfoManager& findings);
    // Every text between a pair of double quotes, appended; an unpaired quote ends the scan.
    eRetType getOperand(const std::string& found, std::vector<std::string>& operands);

    int m_fileType;
    bool m_allowFullWidthAlnum;

private:
    std::string m_text;                // a document's or text file's text
    std::vector<size_t> m_pageBreaks;  // where a document's pages begin; none for a text file
    bool m_hasPages;
    std::vector<std::string> m_sheets;
};
