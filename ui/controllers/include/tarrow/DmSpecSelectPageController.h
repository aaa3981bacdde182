// The controller of page 14 (template 217), the 特記仕様書: adds files chosen in the
// open dialog to the 特記仕様書 folder (one macro of Command::FileRegister, at most 359 files in all),
// removes the selected rows' files (Command::FileRemove) and moves the selection up or down
// (Command::FileMove), and tells the page's subject when the grid scrolled so that the rows come
// into view get their texts. Hover guidance for 1066, 1067, 1075, 1083 and 1131.
// Messages: "作業フォルダが見つかりません。…", "ファイル登録数の上限[%d]を超えるファイル数が設定されました。",
// "対象のファイルを選択してください。", "選択されたファイルを削除します。よろしいですか？",
// "これ以上選択行を上に移動できません。", "これ以上選択行を下に移動できません。".
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CDmWizardPages.h"

#include <memory>
#include <string>
#include <vector>

class IRoroz;

class DmSpecSelectPageController : public MediaReadPageController<CDmSpecSelectPage> {
public:
    DmSpecSelectPageController(unsigned int productID, Observer* observer);
    ~DmSpecSelectPageController() override;

    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;

    // 0 up, 1 down.
    virtual bool moveFiles(int direction);
    virtual bool onFileAppend();
    virtual bool onFileRemove();
    virtual bool onMoveUp();
    virtual bool onMoveDown();

    bool getWorkFolderPath(std::string& path);
    bool isSelectFile();
    IRoroz* getRegistFile(IRoroz* object);
    IRoroz* getMoveTarget(int direction, const std::vector<unsigned int>& selected);
    void onGridScroll(long oldTop, long oldLeft, long newTop, long newLeft);
    bool scrollList(long row, bool down);
    // The paths to add; the open dialog's unless a test sets a chooser (null: the dialog again).
    static void setFileChooser(std::function<bool(std::vector<std::string>&)> chooser);

private:
    BOOL gridEvent(DISPID event, const std::vector<COleVariant>& args);
    CVSFlexGrid* grid();

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
