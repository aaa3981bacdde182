// The models of the check-result window (window type 31): the view's, the tab control's and one
// per page. A page's subject holds the findings of its check type as pointers into the check
// log's list (not owned, not copied): the log is cleared only after every window is closed.
// User-interface thread only.
#pragma once

#include <fennix/Subject.h>

#include <cstdint>
#include <string>
#include <vector>

class Properties;

class DataCheckResultViewSubject : public Subject {
public:
    explicit DataCheckResultViewSubject(unsigned int productID);
    ~DataCheckResultViewSubject() override;

protected:
    SubjectFilter* createFilter() override;
};

class DataCheckResultTabSubject : public Subject {
public:
    explicit DataCheckResultTabSubject(unsigned int productID);
    ~DataCheckResultTabSubject() override;

protected:
    SubjectFilter* createFilter() override;
};

class DataCheckResultPageSubject : public Subject {
public:
    typedef std::vector<Properties*> RESULT_LIST;

    explicit DataCheckResultPageSubject(unsigned int productID);
    ~DataCheckResultPageSubject() override;

    // The findings of the page, in the check log's order until a column sort reorders them.
    RESULT_LIST& getResultList() { return m_resultList; }
    uint32_t getCheckType() const { return m_checkType; }
    void setCheckType(uint32_t checkType) { m_checkType = checkType; }

protected:
    SubjectFilter* createFilter() override;

private:
    RESULT_LIST m_resultList;
    uint32_t m_checkType = 0;
};

// What a page shows, shared by the page dialog and its controller.
namespace checkresult {

// The check types, one page each: 0 file composition, 1 XML composition, 2 XML element
// content, 3 file content.
const uint32_t PAGE_COUNT = 4;

struct Column {
    const char* key;  // also the caption
    int width;
};

// The page's columns in order ("済" first in the general edition, "評価" in the client's); empty for
// a type without a page.
std::vector<Column> pageColumns(uint32_t checkType);
// The reports of the check log whose "CheckType" is `checkType`, in the log's order (the client
// edition leaves out those whose "評価" is Evaluation::Info); false (none) when there is no check log. BrumeException without a logging manager.
bool gatherFindings(uint32_t checkType, std::vector<Properties*>& out);
// "ファイル構成", "ＸＭＬ構成", "ＸＭＬ要素内容", "ファイル内容"; empty for another type.
std::string pageCaption(uint32_t checkType);
// The findings that count on the tab: those whose "評価" is Evaluation::Error or Evaluation::Warning.
unsigned int countFindings(const std::vector<Properties*>& results);
// "<caption>(<count>)".
std::string tabCaption(uint32_t checkType, unsigned int count);
// The count written into a tab caption: the number between its first "(" and the first ")"
// after it; 0 when there is none or it is not a number.
unsigned int captionCount(const std::string& caption);
// The tab to select first: the first whose caption counts more than 0, else 0.
int firstTabWithFindings(const std::vector<std::string>& captions);
// The "評価" column's image: 0 Evaluation::Error, 1 Evaluation::Warning, 2 Evaluation::Info; -1 for any other text.
int evaluationImage(const std::string& evaluation);

}  // namespace checkresult
