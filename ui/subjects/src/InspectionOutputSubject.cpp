#include <tarrow/InspectionOutputSubject.h>
#include <tarrow/InspectionOutputSubjectFilter.h>

#include <brume/MasterItem.h>
#include <garnox/Properties.h>

#include <atomic>
#include <string>

namespace {

// One choice for every dialog while the library stays loaded.
std::atomic<bool> s_fileSave{false};

}  // namespace

InspectionOutputSubject::InspectionOutputSubject(unsigned int productID) : Subject(productID) {}

InspectionOutputSubject::~InspectionOutputSubject() = default;

void InspectionOutputSubject::setFileSave(bool on) { s_fileSave = on; }

bool InspectionOutputSubject::isFileSave() { return s_fileSave; }

void InspectionOutputSubject::setListProperties(Properties& properties) {
    if (!isListAdd()) return;
    const auto flag = [](bool on) { return MasterItem(std::string(on ? "1" : "0")); };
    properties.setProperty("検査結果出力", flag(true));
    properties.setProperty("検査済のみ", flag(getOption() == 0));
    properties.setProperty("付箋あり", flag(isTagInfo()));
    properties.setProperty("朱書あり", flag(isRedInfo()));
}

SubjectFilter* InspectionOutputSubject::createFilter() { return new InspectionOutputSubjectFilter(this); }
