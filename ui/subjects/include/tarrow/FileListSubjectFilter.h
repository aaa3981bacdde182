// What a command means for a file-list window: it fills the rows from a view node or a search,
// opens or closes the related-file pane, sorts the rows (by a column header, or in the default
// order of the inspection-element master) and tells whether a command names a listed object.
// Missing managers throw BrumeException out of get; the command framework fails the command.
#pragma once

#include <fennix/SubjectFilter.h>

#include <string>

class CommandParameter;
class FileListViewSubject;
class IRoroz;
class KeyedSortFunctor;

class FileListSubjectFilter : public SubjectFilter {
public:
    // The kind of value a column shows for the listed objects.
    enum VAL_TYPE {
        VAL_NUMBER = 0,  // an element of the listed XML data whose data type is 2
        VAL_STRING = 1,  // an element of another data type
        VAL_NONE = 2,    // no element of the listed objects' schema
    };

    explicit FileListSubjectFilter(FileListViewSubject* subject);
    ~FileListSubjectFilter() override;

    // False for a null bag or a number isInclude refuses; otherwise the number's step.
    bool get(CommandParameter* parameter) override;
    // True for MenuCommand::AllUpdate, Command::ShowThumbnails, Command::RelateListSwitch, Command::SortByColumn, Command::FilePreviewLabelSave, Command::SearchView, Command::SelectInFileList, Command::ShowFileList, Command::ThumbnailSettingChanged, Command::RedInfoUpdate,
    // Command::CheckItem, Command::ListSelectionChanged, Command::ThumbnailSelectionChanged and 0xA14B.
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;

    // The rows of the view node's children of kinds 16 and 64, in sibling order; nothing changes
    // when the node is already listed and `force` is false. "ViewHierarchyが不正です。" is logged
    // and false answered for a missing or unfinished hierarchy or an unknown node.
    virtual bool initList(unsigned int viewNodeID, bool force);
    // The same for "ViewNodeID" (FennixException without it).
    virtual bool initList(CommandParameter* parameter, bool force);
    // Flips the related-file pane.
    virtual bool setRelateListState();
    // Whether the first "RorozObjectID" is listed.
    virtual bool findFile(CommandParameter* parameter);
    // Whether any "RorozObjectID" is listed.
    virtual bool findFiles(CommandParameter* parameter);
    // Whether the command's "WndKey" is the key of this subject's window.
    virtual bool isMyThumbNailView(CommandParameter* parameter);
    // Command Command::SortByColumn: the rows sorted by the column ("GeneralInt", "GeneralStr") in the direction
    // ("SortDirection"); SORT_NONE lists the view node again in its own and default order.
    virtual bool sortAction(CommandParameter* parameter);
    virtual VAL_TYPE getSchemaNumValueData(const std::string& name);
    // The rows of the search result ("RorozObjectID" values), in thumbnails, titled with their count.
    virtual bool initSearchView(CommandParameter* parameter, bool force);
    // The object holding the file behind the object: the first related real file, searched depth
    // first through related records the structure master classes as owned; null when none.
    virtual IRoroz* getReferFile(IRoroz* object);
    // The object itself when it is a real or paper file, else getReferFile of it; null for no object.
    virtual IRoroz* getReferFile(unsigned int objectID);
    // Refresh: the default order again (inspection views); the rows are not rebuilt.
    virtual bool updateView();
    // The default order of the inspection-element master of the RorozID's rule: each element
    // marked "ソート" 1, in master order, as a further stable ascending sort. Always true.
    virtual bool initFileListSort(unsigned int rorozID);

protected:
    // Stable-sorts the rows by the functor, each key read once.
    void sortList(KeyedSortFunctor& functor);

private:
    FileListViewSubject* m_pFileList;
};
