// The reader of the agency's own guideline (role 1): the engine's, reading no item from the
// management file, whose tree node is the one of the structure record of kind 3005 (the drawing
// folder).
#pragma once

#include <moldo/ImageReaderImpl.h>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

class ImageReader : public ImageReaderImpl {
public:
    explicit ImageReader(IRule* rule);
    ~ImageReader() override;

protected:
    // Nothing added: the number of items the list holds.
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override;
    // Keeps the node of the record of kind 3005; true.
    bool setSpecNode(MasterData record, TreeNode* node) override;
};

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
