// The job that reads a delivery (one or more media) into the work area and the delivery tree: the
// root of the reading-item tree. Per medium it builds one reader item for every management file
// that a guideline definition of the work covers (each reader from the rule pack of that
// definition), then the default rule's item, which reads what no guideline covers.
// Messages: "変数に値がありません。[%s]", "%s内にDTDファイルが指定されていません。",
// "管理ファイルから必要な情報を取得できませんでした。[XML]%s [メディア番号]%u", "XML Info:%s,%s,%s,%s",
// the out-of-definition guideline standard (400, check record and image-read line), the
// "未対応バージョン" record once per file name and reading, and the two load failures of a reader.
// GarnoxException "初期化に失敗しました。" when the settings cannot be taken from the properties.
#pragma once

#include <moldo/RootItem.h>

#include <garnox/SPEC_INFO.h>
#include <garnox/XmlFileInfoReader.h>

#include <atomic>
#include <list>
#include <string>
#include <vector>

class CommonMasterOperator;
class IMaster;
class Properties;
class SpecOperator;
class WorkAreaManager;

class ImageOperator : public RootItem {
public:
    // `properties` is the work's record; the reading hands it to the work area, which owns it.
    explicit ImageOperator(Properties* properties);
    // Deletes the tree, the spec operator and the rejected-combination master.
    ~ImageOperator() override;
    ImageOperator(const ImageOperator&) = delete;
    ImageOperator& operator=(const ImageOperator&) = delete;

    // Progress goes to the reading's worker thread, which the job sets; without one nothing is shown.
    void step(unsigned long itemNumber) override;
    void resize(int count) override;
    bool update() override;
    void updateEx(unsigned long itemNumber, unsigned long expectTime) override;
    int signal(unsigned long code, void* data) override;
    // True exactly while a cancel is requested (state 1).
    bool isCancel() override;
    void cancel() override;
    void cancelEx(unsigned int state) override;

    // Deletes every first-level item, leaving the root alive.
    virtual void deleteChildren();

protected:
    int _createChildren(std::list<IImageReadItem*>& children) override;

    virtual bool createDefaultImageReader(const std::string& specClass);
    // Whether `folder` is one of the ancestor folders of `path` within the medium ("A", "A/B").
    virtual bool checkParentFolderName(const std::string& path, const std::string& folder);
    // Loads the rejected-combination master afresh; always true.
    virtual bool getNGKizyunKumiawaseMst();
    virtual bool isNGKizyunKumiawase(SPEC_INFO spec, std::string name);

    bool initSetting();
    bool setMySpecs();
    bool setPropValue();
    unsigned int getRuleFileName(const std::string& specKey, const std::string& controlName, const std::string& ruleID,
                                 std::vector<std::string>& files);
    bool createImageReader(const std::string& path, SPEC_INFO* spec, XMLFILE_INFO& info);

    std::vector<SPEC_INFO> m_mySpecs;
    SpecOperator* m_specOperator;
    Properties* m_properties;
    std::string m_specClass;
    std::string m_specKey;
    std::string m_imagePath;
    unsigned int m_mediaNum;
    WorkAreaManager* m_workAreaManager;
    std::list<std::string> m_notReadList;
    // 0 running, 1 cancel requested, 2 finishing early; set from the user interface's thread.
    std::atomic<unsigned int> m_cancelState;
    CommonMasterOperator* m_ngMasterOperator;
    IMaster* m_ngMaster;
};
