// The observer of page 15: the destination in 1133, the medium sizes of master 9 in combo 1075
// ("固定メディアサイズ": the "default" one selected; sizes typed before carry the condition
// "history"), and Next: the destination must be an existing folder, the size a digit string
// within "mediamin" and "mediamax" of master 9 (1 and 1000000 where missing); a new size is
// remembered in master 9 once; then the ordering documents are made (Command::DmImageCreate) and
// page 16 follows. Messages: "発注図書作成先を指定してください。" (the page's text),
// "発注図書作成先に存在するフォルダ名称を入力してください。", "メディアサイズを半角数値で入力して
// ください。", "メディアサイズを %d MB ～ %d MB までの範囲で入力してください。".
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

#include <string>

class CDmCreateSelectPage;

class DmCreateSelectPageObserver : public MediaReadPageBaseObserver {
public:
    DmCreateSelectPageObserver();
    ~DmCreateSelectPageObserver() override;

    bool initUpdate() override;
    bool getNextPageIndex(CommandParameter* parameter) override;

    // The destination shown again and the sizes listed anew; false when master 9 cannot be read.
    bool createCombo();
    bool updateCreateFolder();
    // A typed size kept in master 9 as a "history" record (and listed); false when it is listed
    // already or cannot be kept.
    bool saveMediaSize(const std::string& size);
    // The "history" sizes taken out of the loaded master and the list rebuilt, its first entry
    // selected.
    bool onInitMediaSize();

    // The value of a size typed: false unless it is digits only (empty: 0); a value beyond the
    // range of an int comes back as INT_MAX, which every bound refuses.
    static bool parseMediaSize(const std::string& text, int& size);

protected:
    // The page's own activation fills it; Command::DmMediaSizeReset forgets the typed sizes,
    // Command::DmPagesReset fills a page that is shown.
    bool onInit(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;

private:
    CDmCreateSelectPage* page();
};
