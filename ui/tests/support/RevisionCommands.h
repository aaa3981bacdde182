// The command factory of the register's revision tests: records every run; FileRegister makes the
// discarded copy as the receiver does (a drawing object with role 0x100000 pointing at the
// drawing, its values copied, below the given parent) unless `refuse` is set; every other command,
// the XML updates among them, runs as the extension's factory runs it.
#pragma once

#include "RegisterMasters.h"

#include <tarrow/Command.h>
#include <tarrow/TarrowCommandUtils.h>

#include <fennix/CommandParameter.h>
#include <fennix/DefaultCommand.h>
#include <fennix/TParameter.h>
#include <garnox/RorozRealFile.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#include <tholm/DmRorozXmlData.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tarrow_test {

class RevisionCommands : public TarrowCommandUtils {
public:
    using TarrowCommandUtils::TarrowCommandUtils;
    ICommand* createCommand(unsigned int id) override {
        if (id == Command::FileRegister) return new DefaultCommand(COMMAND_TYPE{getType().productID, id, 0});
        return TarrowCommandUtils::createCommand(id);
    }
    bool inProcessCommand(ICommand* command) override {
        CommandParameter* bag = command->getParameter();
        const unsigned int id = bag != nullptr ? bag->getType().commandID : 0;
        ran.push_back(id);
        if (id == Command::FileRegister) {
            if (refuse || !makeCopy) return false;
            IRoroz* copy = makeCopy(getTParameter<IRoroz*>(bag, "IRoroz")->getValue(),
                                    getTParameter<std::string>(bag, "Path")->getValue(),
                                    getTParameter<unsigned int>(bag, "GeneralUint")->getValue());
            bag->setParameter("RorozObjectID", new TParameter<unsigned int>(copy->getID()));
        }
        return TarrowCommandUtils::inProcessCommand(command);
    }
    size_t count(unsigned int id) const { return static_cast<size_t>(std::count(ran.begin(), ran.end(), id)); }

    std::vector<unsigned int> ran;
    bool refuse = false;
    std::function<IRoroz*(IRoroz* parent, const std::string& path, unsigned int original)> makeCopy;
};

// The registration as the receiver makes it, for RevisionCommands::makeCopy.
inline std::function<IRoroz*(IRoroz*, const std::string&, unsigned int)> copyMaker(unsigned int product,
                                                                                   DmObjectManager* dmObjects,
                                                                                   DmHierarchyManager* dmTree) {
    return [product, dmObjects, dmTree](IRoroz* parent, const std::string& path, unsigned int original) {
        IRoroz* from = dmObjects->getIRoroz(original);
        IRoroz* copy = dmObjects->create(
            ROROZ_TYPE{product, kDrawing, ROLE_REALFILE | ROLE_XMLDATA | ROLE_DM_CANCELDRAWINGFILE}, 0);
        auto* data = getRole<DmRorozXmlData>(copy, ROLE_XMLDATA);
        auto* source = getRole<DmRorozXmlData>(from, ROLE_XMLDATA);
        data->setSectionType(2);
        data->initData();
        for (const char* name : {"ライフサイクル", "整理番号", "図面種類", "改訂履歴", "図面番号", "図面名", "図面ファイル名"})
            data->setData(name, source->getData(name));
        getRole<RorozRealFile>(copy, ROLE_REALFILE)->setPath(path);
        getRole<DmRorozCancelDrawingFile>(copy, ROLE_DM_CANCELDRAWINGFILE)->setMotoRoroz(from);
        dmTree->appendChild(copy, parent->getTreeMainRef());
        return copy;
    };
}

}  // namespace tarrow_test
