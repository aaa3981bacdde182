// The media-information page's controller: a new storage root ("参照（&R）"), opening a record
// (Next, or a double click; the sheet ends with IDOK), deleting records, the check-box selections,
// tab and display-filter changes and the page state. In registration mode (application type 1)
// it also keeps the storage data file "DrevonHokanData.xml" from the list's storage columns and
// hands checked media to the storage-registration program; the upload to online storage is
// MediaInfoUploader's, its steps reached through the virtuals below. Messages:
// "媒体情報が選択されていません。一覧から選択してください。", "媒体情報の削除に失敗しました。",
// "媒体情報保存先を変更できません。保存場所を変更してください。", "媒体情報の表示に失敗しました。",
// "保管管理情報の保存に失敗しました。", "エクスプローラの起動に失敗しました。",
// "登録済の物件は選択できません。".
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CMediaInfoControlPage.h"

#include <win32/shellapi.h>

#include <chrono>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CFtpIni;
class CommandParameter;
class MediaReadControlPageSubject;
class Xcs270XmlNode;

class MediaReadControlPageController : public MediaReadPageController<CMediaInfoControlPage> {
public:
    typedef std::map<std::string, std::string> HokanRecord;

    MediaReadControlPageController(unsigned int productID, Observer* observer);
    MediaReadControlPageController(unsigned int productID, Observer* observer, VisitorWnd* page);
    ~MediaReadControlPageController() override;
    // A copy would share the guidance command it deletes, and the window: no copies.
    MediaReadControlPageController(const MediaReadControlPageController&) = delete;
    MediaReadControlPageController& operator=(const MediaReadControlPageController&) = delete;

    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The page's start, then Delete and Next follow the selection.
    bool initUpdate() override;

    virtual bool onMediaInfoOpen();
    virtual bool OnMediaSavePos();
    virtual bool OnMediaCreate();
    virtual bool OnMediaDelete();
    virtual bool OnMediaUpload();
    virtual bool OnMediaSelectAll();
    virtual bool OnMediaCancellationAll();
    virtual bool OnMediaSelectNonRegist();
    virtual bool OnMediaImport();
    virtual LRESULT OnSelchangeTab();
    virtual LRESULT OnSelchangingTab();
    virtual bool onLButtonDblClkInfoList();
    virtual bool onItemChanged();
    virtual LRESULT onColumnClick();
    virtual int getSelectCount();
    virtual void setPageState();
    virtual bool CheckRadioButton1();
    virtual bool CheckRadioButton2();
    virtual bool CheckRadioButton3();

    // The storage data file from the list's storage columns; true without a keep-common master.
    virtual bool UpdateHokanDataMst();
    // As UpdateHokanDataMst, then the items of the media being deleted go.
    virtual bool UpdateDelHokanDataMst();
    virtual void getHokanData();
    virtual bool copyMst(CString& copied);
    virtual bool saveMst(CString path, bool removeDeleted);
    virtual Xcs270XmlNode& item2node(Xcs270XmlNode& item, HokanRecord record);
    virtual bool CheckErr();
    virtual bool ErrorCheck(std::string header, std::string cell, int column, int message);
    virtual bool isRequiredFailure(std::string unused, std::string header, std::string cell, int message);
    // The local time as 17 digits: year to milliseconds.
    virtual std::string getCurrentDate();
    // That stamp of a moment.
    static std::string stampOf(std::chrono::system_clock::time_point moment);
    // The online-storage settings copied from the shipped file and loaded, the local root made
    // the medium-information folder; false with "設定ファイルが見つかりませんでした。".
    virtual bool getFtpIni(CFtpIni& ini);
    // ADDINFO.XML: one "item" written from the record.
    virtual bool makeAddInfo(std::string path, HokanRecord record);
    // One medium's index file and added information in one multipart POST over verified TLS;
    // true when the server accepted both (its answer empty or "00").
    virtual bool _upload(CFtpIni ini, const CString& index, const CString& addInfo, const CString& target, int script);
    virtual bool getTargetFolderName(unsigned int id, std::string& folder);

    // Copies the source over a missing or older target: written aside, then renamed into place.
    bool _CopyFile(const std::string& source, const std::string& target, bool hidden);

    const std::list<std::pair<std::string, HokanRecord>>& getHokanRecords() const { return m_hokanRecords; }
    const std::vector<std::string>& getDeleteFolders() const { return m_deleteFolders; }

    // Where the shell's "open" is asked for a folder (tests replace it).
    typedef BOOL (*ShellOpen)(SHELLEXECUTEINFOA* info);
    static void setShellOpen(ShellOpen open);
    // The folder-dialog's answer (tests replace it): IDOK with the folder, or anything else.
    typedef int (*FolderChooser)(CWnd* owner, const CString& initial, bool newFolder, CString& chosen);
    static void setFolderChooser(FolderChooser chooser);

protected:
    MediaReadControlPageSubject* pageSubject();
    CMediaInfoControlPage* pageWindow();
    bool sendToSubject(unsigned int command, CommandParameter* parameter);
    bool hasCheckBoxColumn();
    bool setAllChecks(bool on);
    bool dispType(int type);
    bool deleteTestStorageRows();
    bool registerChecked(CMediaInfoControlPage& window);
    bool uploadChecked(CMediaInfoControlPage& window);
    std::string mediumFolder(const std::string& name);
    std::string hokanPath();

    std::list<std::pair<std::string, HokanRecord>> m_hokanRecords;
    std::vector<std::string> m_deleteFolders;
};
