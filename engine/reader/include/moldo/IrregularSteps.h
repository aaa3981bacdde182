// Steps that the irregular-file readers of the delivered data (IrregularImageReaderImpl) and of
// the ordering documents (DmIrregularImageReaderImpl) take alike. The two readers derive from
// IrregularIImageReader apart, so their operations call these with the reader itself, which
// lets IrregularSteps reach its protected members.
#pragma once

#include <moldo/ReaderPaths.h>

#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class IImageReadItem;
class IMaster;
class IRoroz;

namespace moldo {
namespace reader {

// The default structure master of the class of work `specClass` for the product, its records
// read once to see that they load; null when the class names none or it cannot be read.
std::unique_ptr<IMaster> checkedDefaultStructure(const std::string& specClass, unsigned int product);

// Drops the objects that are registered already (object id not 0), keeping the order of the rest.
void dropRegistered(std::vector<WorkAreaManager::WorkAreaObject*>& objects);

// The object at `path` of medium `medium` repeats `earlier`, registered from an earlier medium:
// the work area ties the earlier object's id to the path, and while "DataCheck" is on a real file
// that is neither a management file nor a schema is reported by `overlap` with that id.
void tieRepeat(WorkAreaManager& workArea, IRoroz& earlier, unsigned int medium, const std::string& path,
               const std::function<void(unsigned int id)>& overlap);

template <class Reader>
struct IrregularSteps {
    // getSelectFolderName: the guideline node's folder chain from the medium folder, where the root of
    // the delivery and the guideline's top entry stand for the medium folder, so that a reader at
    // the root lists the whole medium; unchanged without a guideline node.
    static bool selectFolder(Reader& reader, std::string& folder) {
        if (reader.m_specNode != nullptr) folder = mediumFolderChain(reader.m_specNode, reader.m_mediaNum);
        return true;
    }

    // createUserObjectList: the objects under the guideline node's folder that no reader registered;
    // false without a guideline node object or a folder.
    static bool listUserObjects(Reader& reader) {
        if (reader.m_specNode == nullptr || reader.m_specNode->getReference() == nullptr) return false;
        std::string folder;
        reader.getSelectFolderName(folder);
        if (folder.empty()) return false;
        reader.getUserObjectList(folder);
        return reader.m_userObjects->empty() || reader.removeRegularObject();
    }

    // createChildren: an `Item` over a new operator (the reader's, as an `Operator`) for every
    // listed object that is no repeat and that no pack took; the number of items in the list.
    template <class Operator, class Item>
    static int appendItems(Reader& reader, IImageReadItem* item, std::list<IImageReadItem*>& children) {
        if (!reader.createUserObjectList()) return 0;
        for (WorkAreaManager::WorkAreaObject* object : *reader.m_userObjects) {
            if (reader.isRegistObjPath(object->path) || reader.registXmlNotWrittenRegulationData(item, children, object)) {
                continue;
            }
            auto* op = static_cast<Operator*>(reader.createFileRegisterOperator());
            setOutsideObject(*op, *object, reader.m_specNode, reader.m_mediaNum,
                             [&reader](WorkAreaManager::WorkAreaObject* taken) { reader.updateCtrlFileObjectList(taken); });
            children.push_back(new Item(item, op));
        }
        return static_cast<int>(children.size());
    }
};

}  // namespace reader
}  // namespace moldo
