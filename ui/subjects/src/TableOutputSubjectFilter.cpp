#include <tarrow/RulePacks.h>
#include <tarrow/Command.h>
#include <tarrow/TableOutputSubject.h>
#include <tarrow/TableOutputSubjectFilter.h>

#include <axiomet/AbstractIRule.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <win32/mbstring.h>

#include <atomic>

namespace {

const unsigned int kFileSave = Command::CatalogueFileSave;

// One choice for every catalogue dialog while the library stays loaded.
std::atomic<bool> s_fileSave{false};

}  // namespace

TableOutputSubjectFilter::TableOutputSubjectFilter(TableOutputSubject* subject)
    : SubjectFilter(subject), m_pTableSubject(subject) {}

TableOutputSubjectFilter::~TableOutputSubjectFilter() = default;

bool TableOutputSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    if (parameter->getType().commandID == kFileSave) return onFileSave(parameter);
    return false;
}

bool TableOutputSubjectFilter::isInclude(CommandParameter*) { return false; }

bool TableOutputSubjectFilter::isOffered(unsigned int specID, const std::string& controlName,
                                         const std::string& mainControlName) {
    // a pack without a management file of its own (the guideline's shared rules) is never listed
    if (rz::mbEqualsNoCase(controlName, "default")) return false;
    if (specID == 1) return controlName.find(mainControlName) == std::string::npos;
    if (specID == 2) return true;
    return rz::mbEqualsNoCase(controlName, mainControlName);
}

bool TableOutputSubjectFilter::initUpdate() {
    std::vector<std::string>& names = m_pTableSubject->getControlNames();
    names.clear();
    for (const tarrow::RulePack& pack : tarrow::loadedRulePacks()) {
        const std::string& name = pack.rule->getControlName();
        if (isOffered(pack.specID, name, pack.mainControlName)) names.push_back(name);
    }
    return true;
}

bool TableOutputSubjectFilter::onFileSave(CommandParameter* parameter) {
    s_fileSave = getTParameter<bool>(parameter, "Generalbool")->getValue();
    return true;
}

bool TableOutputSubjectFilter::getFileSaveFlag() { return s_fileSave; }
