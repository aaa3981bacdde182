// The register's view after commands: the list filled again after a registration or removal,
// a moved drawing's row, and an element's new value in its cell, in its discarded copies, in the
// items that depend on the drawing kind and in the composed file name; the ticks as the save list.
#include <tarrow/HacchuzuXmlObserver.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include "DrawingFileNameComposer.h"
#include "HacchuzuXmlObserverSpecials.h"
#include "RegisterRows.h"

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/Subject.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmCommonFunction.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmWorkAreaManager.h>

#include <quenta/XmlDOMDocument.h>

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>
#include <win32/mbstring.h>

#include <iterator>
#include <memory>

using namespace hacchuzu_view;

namespace {

// What a discarded copy keeps when its drawing changes.
const char* const kOwnNames[] = {"改訂履歴", "SXFファイルの保存バージョン", "ラスタファイル数"};

bool sameNoCase(const std::string& a, const std::string& b) { return a.size() == b.size() && rz::mbEqualsNoCase(a, b); }

}  // namespace

bool HacchuzuXmlObserver::refreshList() {
    if (m_pGrid != nullptr && m_pGrid->GetRows() > 1) {
        updateList();
    } else {
        initList();
    }
    return true;
}

bool HacchuzuXmlObserver::onXMLUpdate(CommandParameter* parameter) {
    return updateElement(getTParameter<IRoroz*>(parameter, "IRoroz")->getValue(),
                         getTParameter<std::string>(parameter, "ElementName")->getValue());
}

bool HacchuzuXmlObserver::updateElement(IRoroz* object, const std::string& name) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr || m_pGrid == nullptr) return false;
    const long row = rowOfObject(object->getID());
    if (row < 1) return false;
    std::string specials[2];
    specialElementsInto(object, {SchemaDefsType::SPECIAL_WORK_TYPE_OLD, SchemaDefsType::SPECIAL_FILE_NAME}, specials);
    const std::string& oldWorkType = specials[0];
    const bool oldKind = !oldWorkType.empty() && sameNoCase(name, oldWorkType);
    bool composes = oldKind;
    // the number first: a renumbering sends it for every drawing
    static const std::string kComposing[] = {"図面番号", "ライフサイクル", "整理番号", "図面種類", "改訂履歴"};
    for (const std::string& item : kComposing)
        if (!composes && sameNoCase(name, item)) composes = true;
    if (!composes && m_bNewNameType && sameNoCase(name, DrawingFileNameComposer::kUserPart)) composes = true;
    // A part of the file name of a drawing without listed copies: nothing runs on its data
    // between the read of the value and the composing, so one walk serves both.
    std::string fileElement;
    std::vector<Xcs270XmlNode> found;
    std::string value;
    bool read = false;
    if (composes && !oldKind && composesOwnFileName() && m_rows->copiesOf(object->getID()) == nullptr) {
        fileElement = specials[1];
        found = fileNameElements(*data, fileElement);
        for (size_t i = 0; !read && i + 1 < found.size(); ++i) {
            if (m_fileNames->partNames()[i] != name) continue;
            value = data->dataAt(found[i], name);
            read = true;
        }
    }
    if (!read) {
        found.clear();
        value = data->getData(name);
    }
    // an element without a column of its own (answered false) still makes the file name
    const bool shown = setCellDataByName(name, value, row);
    if (name != "改訂履歴") updateCancelDrawings(object, name, value);
    if (oldKind) {
        data->setData("図面種類", std::string());
        setCellDataByName("図面種類", std::string(), row);
    }
    if (composes) {
        if (!found.empty())
            composeFileName(object, row, *data, fileElement, found);
        else
            createDrawingFileName(object, row);
    }
    if (sameNoCase(name, "図面種類")) {
        const unsigned int workId =
            m_bOldSchema ? SchemaDefsType::SPECIAL_WORK_TYPE_OLD : SchemaDefsType::SPECIAL_WORK_TYPE;
        const std::string workElement = DmCommonFunction::getXMLSpecialElement(object, special(workId));
        const std::string workValue = DmCommonFunction::getXMLSpecialData(object, special(workId));
        if (workElement.empty() || workValue.empty()) return shown;
        const std::string n18 =
            DmCommonFunction::getXMLSpecialElement(object, SchemaDefsType::SPECIAL_DRAWING_KIND_FREE);
        const std::string n19 =
            DmCommonFunction::getXMLSpecialElement(object, SchemaDefsType::SPECIAL_DRAWING_KIND_NOTE);
        const bool free = number(workValue) == 0 || hasNoDrawingKindChoices(object);
        auto put = [&](const std::string& element, const std::string& text) {
            if (element.empty()) return;
            data->setData(element, text);
            setCellDataByName(element, text, row);
        };
        put(n18, free ? value : std::string());
        put(n19, std::string());
    }
    return shown;
}

bool HacchuzuXmlObserver::updateCancelDrawings(IRoroz* object, const std::string& name, const std::string&) {
    auto* source = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (source == nullptr || m_pGrid == nullptr) return true;
    const std::vector<unsigned int>* listed = m_rows->copiesOf(object->getID());
    if (listed == nullptr) return true;
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    // a copy the update below removes from the list does not disturb the walk
    const std::vector<unsigned int> copies = *listed;
    for (unsigned int id : copies) {
        IRoroz* copy = objects.getIRoroz(id);
        auto* discarded = getRole<DmRorozCancelDrawingFile>(copy, ROLE_DM_CANCELDRAWINGFILE);
        if (discarded == nullptr || discarded->getMotoRoroz() == nullptr ||
            discarded->getMotoRoroz()->getID() != object->getID())
            continue;
        auto* target = getRole<DmRorozXmlData>(copy, ROLE_XMLDATA);
        if (target == nullptr) continue;
        std::vector<std::string> names(std::begin(kOwnNames), std::end(kOwnNames));
        for (unsigned int id : {SchemaDefsType::SPECIAL_FILE_NAME, SchemaDefsType::SPECIAL_SXF_VERSION,
                                SchemaDefsType::SPECIAL_SXF_ATTRIBUTE}) {
            const std::string element = DmCommonFunction::getXMLSpecialElement(object, special(id));
            if (!element.empty()) names.push_back(element);
        }
        std::vector<std::string> kept;
        for (const std::string& own : names) kept.push_back(target->getData(own));
        if (source->getXmlDataDocument() == nullptr || target->getXmlDataDocument() == nullptr) continue;
        Xcs270XmlDocument& into = target->getXmlDocument().getDocument();
        const Xcs270XmlNode copied = into.importNode(source->getXmlDocument().getDocument().getDocumentElement(), true);
        const Xcs270XmlNode old = into.getDocumentElement();
        if (!old.isNull()) into.removeChild(old);
        into.appendChild(copied);
        for (size_t i = 0; i < names.size(); ++i) target->setData(names[i], kept[i]);
        updateElement(copy, name);
    }
    return true;
}

bool HacchuzuXmlObserver::hasNoDrawingKindChoices(IRoroz* object) {
    const unsigned int product = getSubject() != nullptr ? getSubject()->getProductID() : 0;
    auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::InputRule, 0});
    bag->setParameter("IRoroz", new TParameter<IRoroz*>(object));
    bag->setParameter("GeneralStr", new TParameter<std::string>(DmCommonFunction::getXMLSpecialElement(
                                        object, SchemaDefsType::SPECIAL_DRAWING_KIND)));
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::InputRule, bag));
    if (command == nullptr) return false;
    if (!runInProcessCommand(command.get())) return false;
    CommandParameter* after = command->getParameter();
    return getTParameter<unsigned int>(after, "InputRuleForm")->getValue() == 1 &&
           !after->isExistParameter("InputRule");
}

int HacchuzuXmlObserver::saveCheckList() {
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    std::vector<unsigned int> ticked;
    if (m_pGrid != nullptr) {
        for (long row = 1; row < m_pGrid->GetRows(); ++row) {
            if (m_pGrid->GetCell(rz::grid::kCellChecked, row, 0, row, 0).deref().asLong() == rz::grid::kChecked)
                ticked.push_back(getRorozObjectID(row));
        }
    }
    work.setSaveList(ticked);
    return static_cast<int>(ticked.size());
}
