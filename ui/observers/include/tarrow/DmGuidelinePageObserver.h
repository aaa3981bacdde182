// The observers of the two guideline pages (11 and 12): they show the page text and the lines of
// the subject, and on Next with a line ticked read the drawings (Command::DmImageRead) with the active, the
// creation and the index guidelines. Page 11 first refuses a UTF-16 check file and a file no
// ordering documents can be made for ("%sが対応外のバージョンのため発注図書を作成できません。");
// with several guidelines to make it goes to page 12, which reads; page 12 goes to page 13.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

class DmGuidelinePageObserver : public MediaReadPageBaseObserver {
public:
    ~DmGuidelinePageObserver() override;

    bool initUpdate() override;
    bool getNextPageIndex(CommandParameter* parameter) override;
    // The position of the (last) ticked line becomes the page's index; false when none is.
    virtual bool isSomethingChecked();
    // The page text and the subject's lines; false without the subject or the page.
    virtual bool initData();

protected:
    DmGuidelinePageObserver(const char* text, bool resetShows, bool designPage);
    // The page's own activation and (page 11) the pages' reset show the lines.
    bool onInit(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;

private:
    const char* m_text;
    bool m_resetShows;
    bool m_designPage;
};

class DmRSelectPageObserver : public DmGuidelinePageObserver {
public:
    DmRSelectPageObserver();
};

class DmYSelectPageObserver : public DmGuidelinePageObserver {
public:
    DmYSelectPageObserver();
};
