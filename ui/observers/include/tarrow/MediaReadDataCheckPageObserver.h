// Page 5's observer: builds the check tree from the check-list master on every activation
// (groups from "対象" split at "/", a part found anywhere in the tree by its text is reused; the
// checks under the group of their last part, item data their check id), shows the selected
// check's explanation in 1039 ("\n" as a line break), and chooses the next page: 7 with the PDF
// check (201) on, else 8 with the drawing check (202) on, else 3.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

class MediaReadDataCheckPageObserver : public MediaReadPageBaseObserver {
public:
    MediaReadDataCheckPageObserver();
    ~MediaReadDataCheckPageObserver() override;

    bool initUpdate() override;
    // Always true.
    bool getNextPageIndex(CommandParameter* parameter) override;

    // Whether check 201 (202) has "データ" 1 or 3; false without a readable master.
    virtual bool isPDFCheck() const;
    virtual bool isDSelect() const;
    virtual bool initData();
    virtual bool onSelChanged();

private:
    bool isCheck(unsigned int checkID) const;

protected:
    bool onInit(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;
};
