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
    // What a build reads of the tree once, on its first results node: the data folders by label
    // and the list files by name, each kept as chains through one array (the next of the same
    // label or name), so that a delivery of thousands of folders makes no container per entry.
    struct DataFolder {
        std::string files[2];  // the list files it names, upper-cased (as the lists are found by)
        size_t next;  // the next data folder of the same label; kNone at the end
    };
    struct ListFile {
        IRoroz* object;
        size_t next;  // the next list file of the same upper-cased name; kNone at the end
    };
    struct Chain {
        size_t first;
        size_t last;
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);
    // Adds entry `at` to the end of the chain of `key`.
    template <class Entries>
    static void chainUp(std::unordered_map<std::string, Chain>& chains, std::string key, Entries& entries, size_t at);

    // Reads the delivery's data folders (their labels and list file names) and the list files below
    // the guideline node; once per build. BrumeException without the hierarchy manager.
    void readTree();
    void readDataFolders();
    void readListFiles();
    // Attaches the list files of the data folder labelled m_strPrevNodeName below `node`.
    void attachListFiles(ViewNode* node);

    bool m_treeRead = false;
    std::vector<DataFolder> m_folders;
    // Upper-cased label: its data folders. Hashed: the labels and names share long prefixes,
    // which an ordered map compares again at every step of a look-up.
    std::unordered_map<std::string, Chain> m_foldersByLabel;
    // The list files in walk order, and by upper-cased name the first and last of that name.
    std::vector<ListFile> m_lists;
    std::unordered_map<std::string, Chain> m_listsByName;
    // Per results node, reused: the label looked up, the places of the list files it names, the
    // owner, the owner upper-cased and an attached file's key (see m_attached).
    std::string m_label;
    std::vector<size_t> m_named;
    std::string m_owner;
    std::string m_ownerKey;
    std::string m_key;
    // m_lstRegistFile's pairs, the owner upper-cased, each as one key (the name's length, ":",
    // the name, the owner): what is attached already.
    std::unordered_set<std::string> m_attached;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
