#include <tarrow/CheckItemReceiver.h>
#include <tarrow/RorozCasts.h>

#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozInspectionInfo.h>

CheckItemReceiver::CheckItemReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

CheckItemReceiver::~CheckItemReceiver() = default;

bool CheckItemReceiver::action() {
    try {
        const bool inspected = getTParameter<bool>(m_pParameter, "Generalbool")->getValue();
        const unsigned int id = getTParameter<unsigned int>(m_pParameter, "RorozObjectID")->getValue();
        IRoroz* object = getManager<ObjectManager>().getIRoroz(id);
        auto* info = object != nullptr ? getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO) : nullptr;
        if (info == nullptr) return false;
        info->setInspectionFlag(inspected);
    } catch (...) {
        return false;
    }
    return Reciver::action();
}
