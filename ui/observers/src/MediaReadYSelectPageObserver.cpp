#include <tarrow/MediaReadYSelectPageObserver.h>

#include <tarrow/WndType.h>

#include <tarrow/Command.h>
#include <tarrow/MediaReadYSelectPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadWizardPages.h"

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

MediaReadYSelectPageObserver::MediaReadYSelectPageObserver() = default;

MediaReadYSelectPageObserver::~MediaReadYSelectPageObserver() = default;

bool MediaReadYSelectPageObserver::initUpdate() {
    return initData();
}

bool MediaReadYSelectPageObserver::onInit(CommandParameter*) { return initData(); }

bool MediaReadYSelectPageObserver::initData() {
    auto* subject = dynamic_cast<MediaReadYSelectPageSubject*>(getSubject());
    auto* page = dynamic_cast<CMediaReadYSelectPage*>(getTargetWindow());
    if (subject == nullptr || page == nullptr || page->m_list.GetSafeHwnd() == nullptr) return false;
    page->m_list.ResetContent();
    for (const auto& entry : subject->m_mapSpecEntry) {
        const int line = page->m_list.AddString(entry.second.second.c_str());
        if (line >= 0) page->m_list.SetCheck(line, entry.second.first ? 1 : 0);
    }
    return true;
}

bool MediaReadYSelectPageObserver::isSomethingChecked() {
    auto* subject = dynamic_cast<MediaReadYSelectPageSubject*>(getSubject());
    return subject != nullptr && subject->activateMarkedEntry();
}
