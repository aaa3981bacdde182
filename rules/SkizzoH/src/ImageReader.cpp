/*
 * Remembers the tree node of the drawing folder while structure records pass through setSpecNode,
 * and adds no items of its own.
 */
#include "ImageReader.h"

#include <brume/MasterData.h>
#include <garnox/StructMasterOperator.h>

#include <cstdlib>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

namespace {
const unsigned long kDrawingFolderKind = 3005;
}  // namespace

ImageReader::ImageReader(IRule* rule) : ImageReaderImpl(rule) {}

ImageReader::~ImageReader() = default;

int ImageReader::createChildren(IImageReadItem*, std::list<IImageReadItem*>& items) {
    return static_cast<int>(items.size());
}

bool ImageReader::setSpecNode(MasterData record, TreeNode* node) {
    const std::string kind = record.getParam(StructMasterOperator::DRT_DENNOID).toString();
    // Text that is no number converts to 0 and so is not kept; a later record of the kind replaces
    // the node.
    if (std::strtoul(kind.c_str(), nullptr, 10) == kDrawingFolderKind) m_specNode = node;
    return true;
}

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
