// Page 7, the PDF check settings: the PDF-setting master (112) that the common master manager
// holds, the four switches and the size limit written into it as the user clicks (1041 saves
// it), the page after this one (8 with the drawing check chosen on page 5, else 3), and the
// request's "PDF_SIZE_CHECK", "PDF_SIZE", "PDF_BOOKMARK_CHECK", "PDF_FONT_CHECK" and
// "PDF_YOUSHISIZE_CHECK" (a switch "1" when its value reads as a number other than 0; the limit
// as stored).
// The client edition's page is window type 62 alone, with the size check only: its master must be
// there, and closing the window saves it.
#pragma once

#include <tarrow/Edition.h>
#include <tarrow/MediaReadCheckPageBaseSubject.h>

#include <string>

class MediaReadSetPDFPageSubject : public MediaReadCheckPageBaseSubject {
public:
    explicit MediaReadSetPDFPageSubject(unsigned int productID);
    ~MediaReadSetPDFPageSubject() override;

    bool getData(Properties* properties) override;

    int m_nNextPage = 3;

protected:
    SubjectFilter* createFilter() override;
};

class MediaReadSetPDFPageSubjectFilter : public MediaReadCheckPageBaseSubjectFilter {
public:
    explicit MediaReadSetPDFPageSubjectFilter(Subject* subject);
    ~MediaReadSetPDFPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;
    // The page base's activation; the general edition then takes the next page from page 5's
    // choice and the master, the client's answers false (the page shows what it showed).
    bool onSetActive(CommandParameter* parameter) override;
    // The client edition's saves the master (Command::SavePdfSetting); false, so the window
    // closes. The general edition's is the check page base's.
    bool onCancel(CommandParameter* parameter) override;

    virtual bool onSave(CommandParameter* parameter);
    // The manager's master 112; false when it holds none.
    virtual bool initData();
    virtual bool setPDFSizeCheck(CommandParameter* parameter);
    virtual bool setPDFBookMarkCheck(CommandParameter* parameter);
    virtual bool setPDFFontCheck(CommandParameter* parameter);
    virtual bool setPDFSize(CommandParameter* parameter);
    virtual bool setPDFYoushiSizeCheck(CommandParameter* parameter);

private:
    // "データ" of every record whose target is `key` (ignoring case) := value.
    bool setValue(const std::string& key, const std::string& value);
};
