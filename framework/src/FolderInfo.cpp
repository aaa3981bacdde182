#include <garnox/FolderInfo.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>

#include <brume/FileInfoGetter.h>

namespace {
bool has(TreeNode* node, unsigned int bit) {
    IRoroz* object = node == nullptr ? nullptr : node->getReference();
    return object != nullptr && object->hasRole(bit);
}
}  // namespace

FolderInfo::FolderInfo(IRoroz* target) : IRorozInfo(target), m_total(0) {}

FolderInfo::~FolderInfo() = default;

int64_t FolderInfo::getSize(bool recursive) {
    if (getTarget() == nullptr) {
        return 0;
    }
    return FileSizeCalculator(getTarget()->getTreeMainRef(), recursive);
}

int64_t FolderInfo::getFileCount(bool recursive) {
    if (getTarget() == nullptr) {
        return 0;
    }
    return FileCountCalculator(getTarget()->getTreeMainRef(), recursive);
}

int64_t FolderInfo::getSize(TreeNode* node) {
    if (!has(node, ROLE_REALFILE)) {
        return 0;
    }
    auto* file = dynamic_cast<RorozRealFile*>(&node->getReference()->getRole(ROLE_REALFILE));
    if (file == nullptr) {
        return 0;
    }
    try {
        const int64_t size = FileInfoGetter::getFileSize(file->getPath());
        return size < 0 ? 0 : size;
    } catch (...) {
        // a file that cannot be read adds nothing
        return 0;
    }
}

int64_t FolderInfo::getCount(TreeNode* node) {
    return has(node, ROLE_REALFILE) ? 1 : 0;
}

int64_t FolderInfo::FileSizeCalculator(TreeNode* node, bool recursive) {
    m_total = 0;
    if (node == nullptr) {
        return 0;
    }
    if (recursive) {
        if (!has(node, ROLE_FOLDER)) {
            return 0;
        }
        if (node->getFirstChild() != nullptr) {
            FileSizeCalculatorSub(node->getFirstChild());
        }
    } else {
        for (TreeNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
            m_total += getSize(child);
        }
    }
    return m_total;
}

int64_t FolderInfo::FileSizeCalculatorSub(TreeNode* node) {
    // siblings in a loop, descent by recursion: the depth follows the tree, not the folder size
    for (; node != nullptr; node = node->getNextSibling()) {
        if ((has(node, ROLE_FOLDER) || has(node, ROLE_VIRTUALFILE)) && node->getFirstChild() != nullptr) {
            FileSizeCalculatorSub(node->getFirstChild());
        }
        m_total += getSize(node);
    }
    return m_total;
}

int64_t FolderInfo::FileCountCalculator(TreeNode* node, bool recursive) {
    if (node == nullptr) {
        return 0;
    }
    if (recursive && !has(node, ROLE_FOLDER)) {
        return 0;
    }
    int64_t count = 0;
    for (TreeNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        count += getCount(child);
        if (recursive && has(child, ROLE_FOLDER)) {
            count += FileCountCalculator(child, true);
        }
    }
    return count;
}
