#include <tarrow/HacchuzuXmlObserverClient.h>

#include <tarrow/ClientDrawingName.h>

#include "ClientRowMoves.h"

#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaDefsType.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmCommonFunction.h>
#include <tholm/DmRorozXmlData.h>

#include <grid/VSFlexGrid.h>

namespace {

// the elements the name is made of, in the order of client_drawing_name::build
const char* const kNameParts[] = {"ライフサイクル", "整理番号", "図面種類", "図面番号", "改訂履歴"};

}  // namespace

bool HacchuzuXmlObserverClient::isDrawingNameNewType() { return false; }

std::string HacchuzuXmlObserverClient::getFileNameItem(const std::string& fileName, unsigned int columnId) {
    return client_drawing_name::part(fileName, columnId);
}

void HacchuzuXmlObserverClient::createDrawingFileName(IRoroz* object, long row) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr) return;
    std::string parts[5];
    for (size_t i = 0; i < 5; ++i) parts[i] = data->getData(kNameParts[i]);
    auto* file = getRole<RorozRealFile>(object, ROLE_REALFILE);
    const std::string name = client_drawing_name::build(parts[0], parts[1], parts[2], parts[3], parts[4],
                                                        file != nullptr ? file->getPath() : std::string());
    const std::string element = DmCommonFunction::getXMLSpecialElement(object, SchemaDefsType::SPECIAL_FILE_NAME);
    if (!element.empty()) {
        data->setData(element, name);
        setCellDataByName(element, name, row);
    }
    if (row == grid()->GetRow()) showFileNames(getCellData(row, 1), name);
}

bool HacchuzuXmlObserverClient::setXMLData(IRoroz* object, long row) {
    if (!HacchuzuXmlObserver::setXMLData(object, row)) return false;
    if (getRole<DmRorozXmlData>(object, ROLE_XMLDATA) == nullptr) return true;
    // the shared fill rebuilds only from a stored name of 12 characters, which then stays one
    const long named = fileNameColumn();
    if (named >= 0 && getCellData(row, named).size() == client_drawing_name::NAME_LENGTH) return true;
    createDrawingFileName(object, row);
    normalizeCADVersion(object, row);
    return true;
}

bool HacchuzuXmlObserverClient::updateElement(IRoroz* object, const std::string& name) {
    if (getRole<DmRorozXmlData>(object, ROLE_XMLDATA) == nullptr || m_pGrid == nullptr) return false;
    if (m_pGrid->FindRow(COleVariant::i4(static_cast<long>(object->getID())), 1) < 1) return false;
    if (columnOf(name) < 2) return true;
    return HacchuzuXmlObserver::updateElement(object, name);
}

RegisterRowMoves& HacchuzuXmlObserverClient::rowMoves() {
    static ClientRowMoves exchanging;
    return exchanging;
}
