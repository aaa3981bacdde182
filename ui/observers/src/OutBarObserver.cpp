#include <tarrow/OutBarObserver.h>

#include <tarrow/Command.h>
#include <tarrow/OutBarSubject.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <outbar/GfxOutBarCtrl.h>

OutBarObserver::OutBarObserver() = default;

OutBarObserver::~OutBarObserver() = default;

CGfxOutBarCtrl* OutBarObserver::bar() {
    return dynamic_cast<CGfxOutBarCtrl*>(getTargetWindow());
}

bool OutBarObserver::initUpdate() {
    try {
        auto* subject = dynamic_cast<OutBarSubject*>(getSubject());
        CGfxOutBarCtrl* control = bar();
        if (subject == nullptr || control == nullptr) return true;
        while (control->GetFolderCount() > 0) control->RemoveFolder(0);
        int position = 0;
        for (const OutBarFolder& folder : subject->getFolderList()) {
            control->AddFolderBar(folder.name.c_str(), folder.wnd, folder.extraData);
            control->SetFolderEnable(position++, folder.enabled);
        }
        for (const OutBarItem& item : subject->getItemList()) {
            control->InsertItem(item.folder, item.index, item.text.c_str(), item.image, static_cast<DWORD>(item.command));
        }
        control->SetSelFolder(0);
        control->SetFixedSize();
        control->UpdateWindow();
    } catch (...) {
        // a bar that could not be filled still stands
    }
    return true;
}

bool OutBarObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::FileClose: return reset();
    case MenuCommand::InspectionMake:
    case Command::MediaReadComplete:
        return mediaReadComplete(parameter);
    case Command::InsertOutBarFolder:
        return insertOutBarFolder(parameter);
    case Command::OpenOutBarFolder:
        return setSelFolder(parameter);
    default:
        return false;
    }
}

bool OutBarObserver::insertOutBarFolder(CommandParameter* parameter) {
    try {
        CGfxOutBarCtrl* control = bar();
        if (control == nullptr) return false;
        const std::string title = getTParameter<std::string>(parameter, "Title")->getValue();
        const DWORD extraData = getTParameter<DWORD>(parameter, "ExtraData")->getValue();
        const bool enabled = getTParameter<bool>(parameter, "Enable")->getValue();
        CWnd* wnd = getTParameter<CWnd*>(parameter, "CWnd")->getValue();
        const unsigned int index = getTParameter<unsigned int>(parameter, "Index")->getValue();
        const int at = index > static_cast<unsigned int>(control->GetFolderCount()) ? control->GetFolderCount()
                                                                                     : static_cast<int>(index);
        control->InsertFolderBar(at, title.c_str(), wnd, extraData);
        control->SetFolderEnable(at, enabled);
        control->UpdateWindow();
        return true;
    } catch (...) {
        return false;
    }
}

bool OutBarObserver::mediaReadComplete(CommandParameter*) {
    CGfxOutBarCtrl* control = bar();
    if (control == nullptr) return false;
    for (int i = 0; i < control->GetFolderCount(); ++i) control->SetFolderEnable(i, true);
    setSelFolder(std::string("検査"));
    control->UpdateWindow();
    return true;
}

bool OutBarObserver::setSelFolder(int index) {
    CGfxOutBarCtrl* control = bar();
    if (control == nullptr) return false;
    control->SetSelFolder(index);
    control->UpdateWindow();
    return true;
}

bool OutBarObserver::setSelFolder(const std::string& name) {
    auto* subject = dynamic_cast<OutBarSubject*>(getSubject());
    if (subject == nullptr) return false;
    int position = 0;
    for (const OutBarFolder& folder : subject->getFolderList()) {
        if (folder.name == name) return setSelFolder(position);
        ++position;
    }
    return false;
}

bool OutBarObserver::setSelFolder(CommandParameter* parameter) {
    try {
        return setSelFolder(getTParameter<std::string>(parameter, "Title")->getValue());
    } catch (...) {
        return false;
    }
}

bool OutBarObserver::reset() {
    auto* subject = dynamic_cast<OutBarSubject*>(getSubject());
    CGfxOutBarCtrl* control = bar();
    if (subject == nullptr || control == nullptr) return false;
    int position = 0;
    for (const OutBarFolder& folder : subject->getFolderList()) control->SetFolderEnable(position++, folder.enabled);
    setSelFolder(0);
    control->UpdateWindow();
    return true;
}
