// The register of drawings as the wizard run needs it until the register editor is there: its
// command answers 2, the step that shows the 特記仕様書 page.
#include <tarrow/VirtualCommand.h>

#include <fennix/CommandParameter.h>
#include <fennix/Reciver.h>
#include <fennix/TParameter.h>

#include <win32/module.h>

namespace {

class RegisterAnswersSpecStep : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override {
        m_pParameter->setParameter("GeneralInt", new TParameter<int>(2));
        return true;
    }
};

}  // namespace

extern "C" RZ_EXPORT ICommand* createExtentionCommand(unsigned int commandID) {
    return new VirtualCommand<RegisterAnswersSpecStep>(COMMAND_TYPE{0, commandID, 0});
}
