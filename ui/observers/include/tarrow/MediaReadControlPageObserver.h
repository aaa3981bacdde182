// The media-information page's observer: the tabs by media type, the root, the display filter's
// radio buttons, and the list rebuilt from nothing whenever the model changes. Each row's cells
// come from a value map filled from the medium's index file, then the storage data file, then the
// record itself. The sort column, its direction and the column widths are kept per user
// ("MediaInfoReverseSort", "MediaInfoSortCol", "MediaInfoColWidth"), saved before a list is left.
// Messages: "マスタファイルに不備があります。%s" (log), "保管管理情報の読み込みに失敗しました。",
// "マスタファイルのロードに失敗しました。".
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

#include <garnox/KEEP_INFO.h>
#include <garnox/MediaInfoItem.h>

#include <quenta/Xcs270XmlNode.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CMediaInfoControlPage;
class CommonMasterOperator;
class IMaster;
class MediaReadControlPageSubject;
class XmlDOMDocument;

class MediaReadControlPageObserver : public MediaReadPageBaseObserver {
public:
    typedef std::map<std::string, std::string> ValueMap;

    MediaReadControlPageObserver();
    ~MediaReadControlPageObserver() override;
    MediaReadControlPageObserver(const MediaReadControlPageObserver&) = delete;
    MediaReadControlPageObserver& operator=(const MediaReadControlPageObserver&) = delete;

    bool initUpdate() override;
    bool update(CommandParameter* parameter) override;
    bool getNextPageIndex(CommandParameter* parameter) override;

    virtual bool showMediaInfo(MediaInfoItem::MediaType type);
    virtual bool updateRootPath();
    virtual bool updateActiveMediaType();
    virtual bool updateDispType();
    virtual bool updateSort();
    virtual void SetListSituationDatatoRegistry();
    // The walk of an index file: moves on and answers whether it has ended.
    virtual bool checkEnd(Xcs270XmlNode& node, MediaInfoItem::MediaType type);
    virtual Xcs270XmlNode getNextNode(Xcs270XmlNode& node, MediaInfoItem::MediaType type);

    bool setCellDataFromMap(int row, ValueMap values);
    void JissiNaiyouEnableControls();
    bool getTestHokanMst();
    bool copyTestHokanMasterFile();

    // The value sources of one medium.
    bool isRegisted(XmlDOMDocument* hokan, const std::string& folder);
    bool getDataFromIndex(MediaInfoItem::MediaType type, const std::string& folder,
                          const std::vector<KEEP_INFO>& records, ValueMap& values);
    std::string getDataFromIndexSub(Xcs270XmlNode start, MediaInfoItem::MediaType type, const std::string& path);
    std::string getIndexTag(MediaInfoItem::MediaType type);
    bool getDataFromHokan(XmlDOMDocument* hokan, const std::string& folder, const std::vector<KEEP_INFO>& records,
                          ValueMap& values);
    bool getDataFromDOrder(const std::string& readDate, const MediaInfoItem& item,
                           const std::vector<KEEP_INFO>& records, ValueMap& values);

private:
    CMediaInfoControlPage* page();
    MediaReadControlPageSubject* pageSubject();
    // The steps of showMediaInfo: the list emptied, its columns (the test storage's two, or the
    // storage master's with the fixed headings of the media type), the storage document, the rows.
    void clearList(CMediaInfoControlPage& window);
    void addTestStorageColumns(CMediaInfoControlPage& window, MediaInfoItem::MediaType type);
    bool fixedHeadings(std::map<std::string, std::string>& headings);
    bool addStorageColumns(CMediaInfoControlPage& window, MediaInfoItem::MediaType type);
    // The storage data file, or null after its message.
    std::unique_ptr<XmlDOMDocument> openHokan(MediaReadControlPageSubject& subject);
    void showMediaRows(CMediaInfoControlPage& window, MediaReadControlPageSubject& subject,
                       MediaInfoItem::MediaType type, XmlDOMDocument* hokan, const std::vector<KEEP_INFO>& records,
                       const std::string& root);
    bool showTestStorageRows(CMediaInfoControlPage& window, const std::string& root);
    std::string readingDate(const std::string& root, const std::string& folder);
    // The display filter's verdict on a medium's work area.
    bool shownByDispType(const std::string& root, const MediaInfoItem& item, int dispType);

    // The items of the storage document being shown, by upper-cased folder, in document order:
    // one look-up per row instead of a scan.
    void indexHokan(XmlDOMDocument* hokan);
    const std::vector<Xcs270XmlNode>* hokanItems(XmlDOMDocument* hokan, const std::string& folder);

    XmlDOMDocument* m_hokanIndexed = nullptr;
    std::map<std::string, std::vector<Xcs270XmlNode>> m_hokanIndex;
    std::string m_indexFilePath;
    std::unique_ptr<XmlDOMDocument> m_indexDocument;
    std::unique_ptr<IMaster> m_testHokanMaster;
    std::unique_ptr<CommonMasterOperator> m_testHokanOperator;
    Xcs270XmlNode m_indexRoot;
};
