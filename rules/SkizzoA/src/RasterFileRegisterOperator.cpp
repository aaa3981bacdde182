#include <skizzoa/RasterFileRegisterOperator.h>

#include <moldo/RoleAccess.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

namespace mlit_doboku_sekkei_drawing_H15_07 {

RasterFileRegisterOperator::RasterFileRegisterOperator(TreeNode* parent, IRule* rule, IMaster* master)
    : FileRegisterOperator(parent, rule, master) {}

RasterFileRegisterOperator::~RasterFileRegisterOperator() = default;

void RasterFileRegisterOperator::setDrawingPath(const std::string& path) { m_drawingPath = path; }

void RasterFileRegisterOperator::setRasterName(const std::string& name) { m_rasterName = name; }

bool RasterFileRegisterOperator::setDataToRorozHasCadRefFile(IRoroz* object) {
    if (object == nullptr) return false;
    if (auto* reference = getRole<RorozHasCadRefFile>(object, ROLE_HASCADREFFILE)) {
        reference->setDrawingOrgPath(m_drawingPath);
        reference->setRefImageName(m_rasterName);
    }
    return true;
}

IRoroz* RasterFileRegisterOperator::getAcceptorIRoroz(IRoroz* object, unsigned int kind) {
    std::string drawing = m_drawingPath;
    const unsigned int id = drawing.empty() ? 0 : getWorkAreaManager()->getObjectID(drawing);
    IRoroz* own = id == 0 ? nullptr : getObjectManager()->getIRoroz(id);
    if (own != nullptr && own->getType().rorozID == kind) return own;
    return FileRegisterOperator::getAcceptorIRoroz(object, kind);
}

}  // namespace mlit_doboku_sekkei_drawing_H15_07
