// The general edition's guideline choice: a chosen guideline goes on to the medium's check page
// (18) in the page's mode; in mode 2 to the page the record names.
#include <tarrow/MediaReadYSelectPageObserver.h>

#include <tarrow/MediaReadYSelectPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

bool MediaReadYSelectPageObserver::getNextPageIndex(CommandParameter* parameter) {
    auto* subject = dynamic_cast<MediaReadYSelectPageSubject*>(getSubject());
    if (subject == nullptr) return false;
    if (!isSomethingChecked()) return true;
    uint32_t next = tarrow::wizParam(parameter).nextPage;
    if (subject->m_nPageMode != 2) {
        parameter->deleteParameter("GeneralUint");
        parameter->setParameter("GeneralUint", new TParameter<unsigned int>(subject->m_nPageMode));
        next = 18;
    }
    tarrow::setNextPage(parameter, next);
    return true;
}
