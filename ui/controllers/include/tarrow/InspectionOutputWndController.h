// The inspection-result list dialog's controller: its boxes set the subject (Command::InspectionListAdd to Command::InspectionFileSave,
// Command::InspectionSendMail); 出力 (1018) writes the list on a worker (to the master's TEMP, or where a Save As
// dialog chose), opens it, hands it to the mail program when asked and ends the dialog. A dialog
// marked for automatic output starts at once. While the worker runs the choices and 1018 are
// disabled; closing the dialog stops the worker. Messages: "検査結果リストファイルの作成に失敗しました。",
// "メールアプリケーションの起動に失敗しました。…", "MAPISendMailがエラーを返しました。[エラー]%u",
// "メール送信に失敗しました。".
#pragma once

#include <tarrow/Command.h>
#include <tarrow/OutputWndController.h>

#include "CInspectionOutputDlg.h"

#include <moldo/InspectListCreateOperator.h>

#include <string>

class InspectionOutputWndController
    : public OutputWndController<CInspectionOutputDlg, InspectListCreateOperator, InspectionOutputWndController> {
public:
    InspectionOutputWndController(unsigned int productID, Observer* observer);
    InspectionOutputWndController(unsigned int productID, Observer* observer, VisitorWnd* dialog);
    ~InspectionOutputWndController() override;

    // The boxes' clicks, the worker's end (WM_USER+1) and failure (WM_USER+2); the dialog's own
    // handling always follows (false).
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Common master 8's text for 2, 1010 and 1013 to 1018 in this dialog (130).
    bool showGuidance(UINT controlID, std::string& text) override;
    // The subject's start; with the automatic mark, the output at once.
    bool initUpdate() override;

    virtual bool onPress_ListAddSW();
    virtual bool onPress_Option1();
    virtual bool onPress_Option2();
    virtual bool onPress_TagInfoSW();
    virtual bool onPress_RedInfoSW();
    virtual bool onPress_FileSaveSW();
    virtual bool onPress_SendMailSW();
    virtual bool onExecute();
    bool beginThread() override;
    // With the list added: "検査結果出力", "検査済のみ", "付箋あり", "朱書あり"; otherwise nothing.
    virtual bool setProperties(InspectListCreateOperator* list);
    virtual bool onOpenFile();
    // The failure as every output dialog's; in application type 2 the program is then told to end
    // (MenuCommand::AppExit).
    bool errEndThread() override;
    virtual bool sendMail();
    virtual InspectListCreateOperator* _createInspectListCreateOperator(const std::string& path, SAVE_TYPE type);
    // "KENSA.XSL" for a checked reading, else "KENSAVW.XSL".
    virtual std::string getXSLName();

    int onCreateList(int position, int range, unsigned int kind, void* data);

private:
    bool sendChange(unsigned int code, const CButton* box);
    void enableChoices(bool enable) override;
};
