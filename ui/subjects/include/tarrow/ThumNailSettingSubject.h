// The thumbnail settings dialog's model: the object it was opened for, the image size (0 大,
// 1 中, 2 小), the items shown beside the thumbnails of that object's kind (in order, each once)
// and the items that can be shown, each with its colour by whether it is required (black
// optional, red required, blue required under a condition).
#pragma once

#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

#include <list>
#include <string>
#include <utility>

class MasterData;

class ThumNailSettingSubject : public Subject {
public:
    typedef std::list<std::string> ITEM_LIST;
    typedef std::list<std::pair<std::string, int>> AVAILABLE_LIST;

    // How many items may be shown when the common master does not say.
    static const unsigned int kDefaultMaximum = 4;

    explicit ThumNailSettingSubject(unsigned int productID);
    ~ThumNailSettingSubject() override;

    virtual void setImageSize(int size);
    virtual int getImageSize();
    // The shown items of the kind from its rule pack's master; false without the rule or master.
    // BrumeException without the rules factory.
    virtual bool loadDisplayItems();
    virtual ITEM_LIST getDisplayItems();
    virtual void addDisplayItem(std::string name);
    virtual void removeDisplayItem(std::string name);
    virtual bool isDisplayItem(std::string name);
    // Whether one more item may be shown ("サムネール表示最大" of the common master, else 4).
    virtual bool canAddDisplayItem();
    // The object's schema items that can be shown; false without XML data or a readable schema,
    // or at an item whose "入力必須" is not 0, 1 or 2 (the items before it stay).
    virtual bool loadAvailableItems();
    virtual AVAILABLE_LIST getAvailableItems();
    virtual void setObjectID(unsigned int id);
    virtual unsigned int getObjectID();
    // The object's kind; 0 for no object. BrumeException without the object manager.
    virtual unsigned int getRorozID();
    virtual bool isDisplayable(const MasterData& record);

protected:
    SubjectFilter* createFilter() override;

private:
    unsigned int m_objectID = 0;
    int m_imageSize = 1;
    ITEM_LIST m_displayItems;
    AVAILABLE_LIST m_availableItems;
};

class ThumNailSettingSubjectFilter : public SubjectFilter {
public:
    explicit ThumNailSettingSubjectFilter(Subject* subject);
    ~ThumNailSettingSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;
    virtual bool onSortItems(CommandParameter* parameter);
    // False for an item shown already.
    virtual bool onAddItem(CommandParameter* parameter);
    virtual bool onRemoveItem(CommandParameter* parameter);
    virtual bool onSizeLarge(CommandParameter* parameter);
    virtual bool onSizeMedium(CommandParameter* parameter);
    virtual bool onSizeSmall(CommandParameter* parameter);
    virtual bool isThumNailSettingSubject(CommandParameter* parameter);
    virtual ThumNailSettingSubject* getThumNailSettingSubject();
    // The object, the size saved as "default" in "表示設定" and the items; false (the dialog then
    // not told) for other than one "default" record, an unknown size or a failed load.
    virtual bool onOpen(CommandParameter* parameter);
};
