#include <tarrow/MediaReadCheckPageBaseSubject.h>

#include "CMediaReadSheet.h"

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>
#include <fennix/Observer.h>
#include <fennix/TParameter.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/RorozNumbers.h>

#include <mfc/winapp.h>
#include <win32/mbstring.h>

#include <exception>

MediaReadCheckPageBaseSubject::MediaReadCheckPageBaseSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {}

MediaReadCheckPageBaseSubject::~MediaReadCheckPageBaseSubject() = default;

bool MediaReadCheckPageBaseSubject::initUpdate() {
    if (getObserver().empty()) return false;
    try {
        setFilter(createFilter());
        if (getFilter() != nullptr && getFilter()->initUpdate()) return true;
    } catch (const std::exception& e) {
        CommonFunction::generalLogging(formatString("検査設定頁の開始に失敗しました。:%s", e.what()), 300, nullptr);
    }
    setFilter(nullptr);
    return false;
}

bool MediaReadCheckPageBaseSubject::initObserverUpdate() {
    return ObserverInitUpdate();
}

MediaReadCheckPageBaseSubjectFilter::MediaReadCheckPageBaseSubjectFilter(Subject* subject)
    : MediaReadPageBaseSubjectFilter(subject) {}

MediaReadCheckPageBaseSubjectFilter::~MediaReadCheckPageBaseSubjectFilter() = default;

bool MediaReadCheckPageBaseSubjectFilter::initialize() {
    return true;
}

bool MediaReadCheckPageBaseSubjectFilter::onCancel(CommandParameter* parameter) {
    if (!isMe(parameter)) return false;
    const int answer = AfxMessageBox("データチェックの設定を中止します。よろしいですか？", MB_ICONQUESTION | MB_YESNO);
    parameter->deleteParameter("Generalbool");
    parameter->setParameter("Generalbool", new TParameter<bool>(true));
    if (answer != IDYES) return true;
    CPropertyPage* page = nullptr;
    CMediaReadSheet* sheet = nullptr;
    if (!pageInSheet(pageWindow(true), page, sheet)) return false;
    sheet->SetActivePage(1);
    return true;
}

bool MediaReadCheckPageBaseSubjectFilter::initData(unsigned int masterNo) {
    auto* subject = dynamic_cast<MediaReadCheckPageBaseSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    const unsigned int product = subject->getProductID();
    CommonMasterManager& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    const MASTER_TYPE type{product, masterNo};
    const std::string path = getMasterPath(masterNo);
    IMaster* held = masters.getMaster(type);
    if (subject->getMaster() != nullptr || held != nullptr) {
        IMaster* current = held != nullptr ? held : subject->getMaster();
        if (_mbsicmp(current->getPath(), path) != 0) {
            subject->setMaster(nullptr);
            masters.unloadMaster(type);
            held = nullptr;
        }
    }
    if (held == nullptr) {
        if (path.empty()) {
            CommonFunction::generalLogging(
                formatString("要領マスタが以下のマスタが定義されていない為、マスタの取得に失敗しました。マスタID:%d",
                             static_cast<int>(masterNo)),
                400, nullptr);
            return true;
        }
        auto* loaded = new IMaster(type);
        if (!loaded->load(path, true)) {
            delete loaded;
            CommonFunction::generalLogging(formatString("マスタの読込に失敗しました。:%s", path.c_str()), 300, nullptr);
            return false;
        }
        masters.setMasterType(masterNo, loaded);
        held = loaded;
    }
    subject->setMaster(held);
    return true;
}
