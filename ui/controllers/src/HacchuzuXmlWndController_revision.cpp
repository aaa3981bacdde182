// The register's revised drawing: the revision mark a discarded copy gets, the markup program's
// run on the replaced file, and the addition itself (RegisterRevisionAddition).
#include <tarrow/HacchuzuXmlWndController.h>

#include <tarrow/RegisterRevision.h>

#include "RegisterRevisionAddition.h"
#include "WaitCursor.h"

#include <garnox/IRoroz.h>
#include <garnox/SchemaDefsType.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmCommonFunction.h>
#include <tholm/DmRorozCancelDrawingFile.h>

#include <grid/VSFlexGrid.h>

#include <vector>

namespace {

bool isDiscardedCopy(IRoroz* object) { return object != nullptr && object->hasRole(ROLE_DM_CANCELDRAWINGFILE); }

}  // namespace

std::string HacchuzuXmlWndController::getNextRevisionMark(IRoroz* drawing) {
    if (drawing == nullptr) return std::string();
    std::vector<std::string> copies;
    CVSFlexGrid* flex = grid();
    for (long row = 1; flex != nullptr && row < flex->GetRows(); ++row) {
        IRoroz* object = drawingOfRow(row);
        if (!isDiscardedCopy(object)) continue;
        auto* cancel = getRole<DmRorozCancelDrawingFile>(object, ROLE_DM_CANCELDRAWINGFILE);
        IRoroz* original = cancel != nullptr ? cancel->getMotoRoroz() : nullptr;
        if (original == nullptr || original->getID() != drawing->getID()) continue;
        copies.push_back(DmCommonFunction::getXMLSpecialData(object, SchemaDefsType::SPECIAL_REVISION));
    }
    return tarrow::nextRevisionMark(DmCommonFunction::getXMLSpecialData(drawing, SchemaDefsType::SPECIAL_REVISION),
                                    copies);
}

bool HacchuzuXmlWndController::runDisposeMarkup(const std::string& path, const std::string& comment) {
    tarrow::WaitCursor waiting;
    return tarrow::runDisposeMarkup(path, comment);
}

void HacchuzuXmlWndController::disposeReplacedDrawing(const std::string& path, const std::string& comment) {
    runDisposeMarkup(path, comment);
}

bool HacchuzuXmlWndController::onAddRevisionDrawing() { return RegisterRevisionAddition(*this).run(); }
