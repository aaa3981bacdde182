// The client edition's PDF settings window stands alone: its page leads nowhere, and closing the
// window saves the master.
#include <tarrow/MediaReadSetPDFPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include <fennix/CommandParameter.h>

bool MediaReadSetPDFPageSubjectFilter::initUpdate() {
    // the client's window has nothing to show without the master: it answers nothing
    return initData();
}

bool MediaReadSetPDFPageSubjectFilter::onSetActive(CommandParameter* parameter) {
    MediaReadCheckPageBaseSubjectFilter::onSetActive(parameter);
    return false;
}

// Closing the window saves the master, whichever page the request names.
bool MediaReadSetPDFPageSubjectFilter::onCancel(CommandParameter*) {
    const unsigned int product = m_pSubject->getProductID();
    runDefaultCommand(product, Command::SavePdfSetting,
                      new CommandParameter(COMMAND_TYPE{product, Command::SavePdfSetting, 0}));
    return false;
}
