// The document selection's observer (page 18): lists the offered documents, ticked as the common
// master's "選択項目チェック" says; on every activation runs the delivery confirmation (confirmed
// with the host's automatic proceed it moves on at once; "＜ 戻る" goes back a page). Next keeps
// the ticked keys (the text between the parentheses) and goes on to the inspection start, the
// reading or the guideline choice.
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

#include <string>

class MediaSelectSpecPageObserver : public MediaReadPageBaseObserver {
public:
    MediaSelectSpecPageObserver();
    ~MediaSelectSpecPageObserver() override;

    bool initUpdate() override;

protected:
    bool getNextPageIndex(CommandParameter* parameter) override;
    virtual bool initData();
    virtual void selectByPrefix(std::string text);
    // 1 (IDOK), 2 (IDCANCEL), 0 or 1161.
    int dispMap();

private:
    bool activated(CommandParameter* parameter);

protected:
    bool onInit(CommandParameter* parameter) override;
};
