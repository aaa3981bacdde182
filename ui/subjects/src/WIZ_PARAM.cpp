#include <tarrow/WIZ_PARAM.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

namespace tarrow {

WIZ_PARAM wizParam(CommandParameter* parameter) {
    return getTParameter<WIZ_PARAM>(parameter, "WizParameter")->getValue();
}

void setNextPage(CommandParameter* parameter, uint32_t nextPage) {
    WIZ_PARAM record = wizParam(parameter);
    record.nextPage = nextPage;
    parameter->deleteParameter("WizParameter");
    parameter->setParameter("WizParameter", new TParameter<WIZ_PARAM>(record));
}

CommandParameter* wizParameter(unsigned int productID, unsigned int commandID, const WIZ_PARAM& record) {
    auto* parameter = new CommandParameter(COMMAND_TYPE{productID, commandID, 0});
    parameter->setParameter("WizParameter", new TParameter<WIZ_PARAM>(record));
    return parameter;
}

}  // namespace tarrow
