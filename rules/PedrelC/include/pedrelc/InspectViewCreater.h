// The soil tests' inspection view of December 2008 (role 3): this edition's view template over the
// engine's inspection view builder. Each data folder's node (at the results record) gets a child
// "土質試験結果" (own kind 5101) listing the result list files its record names: the files below
// the guideline node whose names begin with "STB", "STA" or "STS" and equal one of the record's two
// list file names, attached to the results node of the data folder whose decorated point name is
// the node just before it.
#pragma once

#include <pedrelc/BrgTestCommonViewCreater.h>

#include <string>
#include <utility>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT InspectViewCreater : public BrgTestCommonViewCreater<InspectViewCreaterImpl> {
public:
    explicit InspectViewCreater(IRule* rule);
    ~InspectViewCreater() override;
    InspectViewCreater(const InspectViewCreater&) = delete;
    InspectViewCreater& operator=(const InspectViewCreater&) = delete;

    // The engine's build, with what an earlier build of this object read and attached forgotten.
    bool action() override;

protected:
    // The engine's filling; a results node also gets its data folder's list files.
    void createChildren(MasterData& record, ViewNode* node) override;
    // The data folder's record, then its results record.
    bool setDataSheetFolder(IRoroz* folder, ViewDefMasterOperator& op) override;
    using BrgTestCommonViewCreater<InspectViewCreaterImpl>::setDataSheetFolder;

    // The name of the record whose node createChildren filled last.
    std::string m_strPrevNodeName;
    // Per list file attached: its node's name and its owner (previous node "/" results node).
    std::vector<std::pair<std::string, std::string>> m_lstRegistFile;

private:
    struct DataFolder {
        std::string label;  // the point name with the site or existing-borehole mark
        std::string files[2];  // the list files it names, upper-cased (as the lists are found by)
    };
    // The delivery's data folders with their list file names, read once per build. BrumeException
    // without the hierarchy manager.
    const std::vector<DataFolder>& dataFolders();
    // Attaches the list files of the data folder labelled m_strPrevNodeName below `node`.
    void attachListFiles(ViewNode* node);
    // The list files below the guideline node in walk order, and by upper-cased name their places in
    // it; read once per build.
    void readListFiles();

    std::vector<DataFolder> m_folders;
    bool m_foldersRead = false;
    // Upper-cased label: the places of its data folders in m_folders. Hashed: the labels and names
    // share long prefixes, which an ordered map compares again at every step of a look-up.
    std::unordered_map<std::string, std::vector<size_t>> m_foldersByLabel;
    std::vector<IRoroz*> m_lists;
    std::unordered_map<std::string, std::vector<size_t>> m_listsByName;
    bool m_listsRead = false;
    // m_lstRegistFile's pairs, the owner upper-cased, each as one key (the name's length, ":",
    // the name, the owner): what is attached already.
    std::unordered_set<std::string> m_attached;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
