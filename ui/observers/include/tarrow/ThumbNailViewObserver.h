// Fills a thumbnail view (CXTQReferView) from its subject's list. ThumbNailViewObserver serves the
// file-list and search windows (FileListViewSubject); RelateListThumbNailViewObserver the
// preview's related pane (RelateListCtrlSubject). Items carry each object's stored thumbnail
// path, its XML lines of master 119, inspected mark and label state; no picture is read here.
#pragma once

#include <fennix/Observer.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class CommandParameter;
class CXTQReferView;
class IMaster;
class IRoroz;

class ThumbNailViewObserver : public Observer {
public:
    typedef std::vector<std::pair<std::string, std::string>> ITEM_LINES;

    ThumbNailViewObserver();
    ~ThumbNailViewObserver() override;

    bool update(CommandParameter* parameter) override;

    // Every item made again from the subject's list (master 119 read once per rule); false for
    // an empty list (the view emptied) or a failure.
    virtual bool createThumbnails();
    virtual bool updateThumbnailPaths();
    virtual bool setItemCheck(CommandParameter* parameter);
    virtual bool resizeThumbnails();
    virtual bool isInspected(IRoroz* object);
    // 0 nothing, 1 label, 2 red pen, 3 both.
    virtual unsigned int getLabelState(IRoroz* object);
    virtual bool getXmlDataItems(ITEM_LINES& lines, IRoroz* object);
    virtual std::string getThumbnailPath(IRoroz* object);
    virtual bool updateItemMarks(CommandParameter* parameter);
    virtual bool redrawThumbnails();
    virtual bool selectItems(CommandParameter* parameter);

protected:
    CXTQReferView* view();
    void redrawNow();
    // The item index of the object id in the view, -1 when none.
    int findItem(unsigned int objectID);

private:
    // The (condition, element) records of each rule's master 119; read once per rebuild.
    std::map<IMaster*, std::vector<std::pair<unsigned long, std::string>>> m_lines;
    bool m_cacheLines = false;
};

class RelateListThumbNailViewObserver : public ThumbNailViewObserver {
public:
    RelateListThumbNailViewObserver();
    ~RelateListThumbNailViewObserver() override;
    // Command::SelectedObjectChanged rebuilds; everything else as the file list's thumbnails.
    bool update(CommandParameter* parameter) override;
};
