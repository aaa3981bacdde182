// The client edition's guideline choice: a chosen guideline goes straight on to the reading page.
#include <tarrow/MediaReadYSelectPageObserver.h>

#include <tarrow/MediaReadYSelectPageSubject.h>
#include <tarrow/WIZ_PARAM.h>
#include <tarrow/WndType.h>

#include <fennix/CommandParameter.h>

bool MediaReadYSelectPageObserver::getNextPageIndex(CommandParameter* parameter) {
    auto* subject = dynamic_cast<MediaReadYSelectPageSubject*>(getSubject());
    if (subject == nullptr) return false;
    if (!isSomethingChecked()) return true;
    // the reading page follows at once
    tarrow::setNextPage(parameter, ClientWizardPage::Reading);
    return true;
}
