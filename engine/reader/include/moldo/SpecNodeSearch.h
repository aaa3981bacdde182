// The folder node of the delivery tree under which a rule's files lie, in the two steps that the
// default reader item and the last reader share: the rule's management file from the load map,
// then the folder of that file's kind from the rule's structure master. The callers differ in how
// they match the load map and in what they cache.
#pragma once

#include <map>
#include <string>

class AbstractIRule;
class TreeNode;

namespace moldo {
namespace reader {

// The "管理ファイル名" of the first load-map record whose control name and guideline key (and, with
// `withClass`, guideline class) are the rule's, compared without regard to case; empty when none is.
// `readable` is false when the load map cannot be read.
std::string regulationFileOf(AbstractIRule& rule, bool withClass, bool& readable);

// The parent node of the first tree node of the kind whose "regulation" is `regulation` (the
// root for a kind at the top); null when the tree holds no such object or the structure master
// has no such kind. `readable` is false when the rule's structure master cannot be read.
TreeNode* regulationFolderNode(AbstractIRule& rule, const std::string& regulation, TreeNode* root, bool& readable);

// The folder node of the rule's files in the tree of hierarchy manager `hierarchy` (1 for the
// delivered data, 15 for the ordering documents), kept in `cache` by control name: the root,
// uncached, when the load map names no file for the rule; null, uncached, when the load map or
// the rule's structure master cannot be read. BrumeException without the hierarchy manager.
TreeNode* cachedSpecNode(AbstractIRule* rule, std::map<std::string, TreeNode*>& cache, unsigned int hierarchy);

}  // namespace reader
}  // namespace moldo
