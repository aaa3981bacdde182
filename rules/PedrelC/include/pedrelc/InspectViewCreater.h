// The soil tests' inspection view of December 2008 (role 3): this edition's view template over the
// engine's inspection view builder. Each data folder's node (at the results record) gets a child
// "土質試験結果" (own kind 5101) listing the result list files its record names: the files below
// the guideline node whose names begin with "STB", "STA" or "STS" and equal one of the record's two
// list file names, attached to the results node of the data folder whose decorated point name is
// the node just before it.
#pragma once

#include <pedrelc/BrgTestCommonViewCreater.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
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
        // the first list file of exactly this name: lists of one name are attached to an owner once
        size_t sameName;
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);
    // Upper-cased keys, each with the first and last entry of its chain: open addressing in one
    // array of chain numbers, so that a key costs no node of its own (its text is taken over).
    class Chains {
    public:
        struct Chain {
            std::string key;
            size_t hash;
            size_t first;
            size_t last;
        };
        void clear();
        // Room for `count` keys without a rehash.
        void reserve(size_t count);
        // Adds entry `at` to the end of the chain of `key` (made when new); the chain's number, and
        // in `before` the entry that was last in it, or kNone.
        size_t append(std::string key, size_t at, size_t& before);
        // The number of the chain of `key`, or kNone.
        size_t find(const std::string& key) const;
        const Chain& operator[](size_t number) const { return m_chains[number]; }

    private:
        size_t slotOf(const std::string& key, size_t hash) const;
        void rehash(size_t slots);

        std::vector<Chain> m_chains;
        std::vector<uint32_t> m_slots;  // a chain's number + 1; 0 a free slot
    };

    // Reads the delivery's data folders (their labels and list file names) and the list files below
    // the guideline node; once per build. BrumeException without the hierarchy manager.
    void readTree();
    void readDataFolders();
    // One data folder's label (to `labels`) and list file names, when its record has a code.
    void readDataFolder(IRoroz* object, std::vector<std::string>& labels);
    void readListFiles();
    // Attaches the list files of the data folder labelled m_strPrevNodeName below `node`.
    void attachListFiles(ViewNode* node);
    // Whether the list files of `sameName` are attached to the owner of label chain `label` yet;
    // marks them so.
    bool markAttached(size_t sameName, size_t label);

    bool m_treeRead = false;
    std::vector<DataFolder> m_folders;
    // Upper-cased label: its data folders.
    Chains m_foldersByLabel;
    // The list files in walk order, and by upper-cased name the first and last of that name.
    std::vector<ListFile> m_lists;
    Chains m_listsByName;
    // Per results node, reused: the label looked up, the places of the list files it names and
    // the owner.
    std::string m_label;
    std::vector<size_t> m_named;
    std::string m_owner;
    // What m_lstRegistFile holds, as numbers: per pair its list file's sameName and its owner's
    // label chain (a results node's own name is "土質試験結果" itself, so the label alone tells
    // owners apart), in open addressing; 0 a free slot.
    std::vector<uint64_t> m_attached;
    size_t m_attachedCount = 0;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
