// Size and number of the real files below a folder object (role bit 128) in the delivery
// tree: its direct children, or, recursively, everything below its sub-folders as well.
#pragma once

#include <garnox/IRorozInfo.h>

#include <cstdint>

class TreeNode;

class FolderInfo : public IRorozInfo {
public:
    explicit FolderInfo(IRoroz* target);
    ~FolderInfo() override;
    virtual int64_t getSize(bool recursive);
    virtual int64_t getFileCount(bool recursive);

    // Adds the sizes of `node`, its following siblings and, below folders and virtual files,
    // their descendants to the running total.
    int64_t FileSizeCalculatorSub(TreeNode* node);

protected:
    int64_t FileSizeCalculator(TreeNode* node, bool recursive);
    // The size in bytes of one node's real file; 0 when it has none or cannot be read.
    int64_t getSize(TreeNode* node);
    int64_t FileCountCalculator(TreeNode* node, bool recursive);
    // 1 for a node whose object has the real-file role.
    int64_t getCount(TreeNode* node);

private:
    int64_t m_total;
};
