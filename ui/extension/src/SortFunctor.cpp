#include <tarrow/SortFunctor.h>

#include <tarrow/RorozCasts.h>

#include <garnox/LocalFileInfo.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozXmlData.h>

#include <tholm/DmRorozXmlData.h>
#include <tholm/DmWorkAreaManager.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

SortKey numberKey(const std::string& text) {
    SortKey k;
    k.number = std::atof(text.c_str());
    return k;
}

SortKey textKey(std::string text) {
    SortKey k;
    k.text = std::move(text);
    return k;
}

SortKey wholeKey(int64_t value) {
    SortKey k;
    k.whole = value;
    return k;
}

std::string xmlValue(IRoroz* object, const std::string& name) {
    auto* xml = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    return xml != nullptr ? xml->getData(name) : std::string();
}

std::string dmXmlValue(IRoroz* object, const std::string& name) {
    auto* xml = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    return xml != nullptr ? xml->getData(name) : std::string();
}

}  // namespace

bool SortKey::operator<(const SortKey& other) const {
    if (number != other.number) return number < other.number;
    if (whole != other.whole) return whole < other.whole;
    return text < other.text;  // char_traits<char> compares as unsigned bytes
}

bool KeyedSortFunctor::operator()(unsigned int a, unsigned int b) {
    return key(a) < key(b);
}

void sortByKeys(std::vector<unsigned int>& ids, KeyedSortFunctor& functor) {
    std::vector<std::pair<SortKey, unsigned int>> decorated;
    decorated.reserve(ids.size());
    for (unsigned int id : ids) decorated.emplace_back(functor.key(id), id);
    std::stable_sort(decorated.begin(), decorated.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = decorated[i].second;
}

void sortByObjectKeys(std::vector<unsigned int>& ids, std::vector<IRoroz*>& objects, SortFunctor& functor) {
    // the keys are read once; the sort moves small rows: the numbers and the row's place, with
    // the texts aside and compared through it when there are any
    std::vector<std::string> texts;
    struct Row {
        double number;
        int64_t whole;
        size_t at;
    };
    std::vector<Row> decorated;
    decorated.reserve(ids.size());
    bool anyText = false;
    for (size_t i = 0; i < ids.size(); ++i) {
        SortKey key = functor.objectKey(objects[i]);
        if (!key.text.empty()) {
            if (!anyText) texts.resize(ids.size());
            anyText = true;
            texts[i] = std::move(key.text);
        }
        decorated.push_back(Row{key.number, key.whole, i});
    }
    auto before = [&](const Row& a, const Row& b) {
        if (a.number != b.number) return a.number < b.number;
        if (a.whole != b.whole) return a.whole < b.whole;
        return anyText && texts[a.at] < texts[b.at];
    };
    std::stable_sort(decorated.begin(), decorated.end(), before);
    const std::vector<unsigned int> oldIds = ids;
    const std::vector<IRoroz*> oldObjects = objects;
    for (size_t i = 0; i < ids.size(); ++i) {
        ids[i] = oldIds[decorated[i].at];
        objects[i] = oldObjects[decorated[i].at];
    }
}

SortKey SortFunctor::key(unsigned int id) {
    // one sort reads many keys: the manager is looked up once
    if (m_objects == nullptr) m_objects = &getManager<ObjectManager>();
    IRoroz* object = m_objects->getIRoroz(id);
    return object != nullptr ? keyOf(object) : SortKey();
}

SortKey SortFunctor::keyOf(IRoroz*) {
    return SortKey();
}

SortKey FileNumSortFunctor::keyOf(IRoroz* object) {
    return numberKey(xmlValue(object, m_name));
}

SortKey XmlDataSortFunctor::keyOf(IRoroz* object) {
    return textKey(xmlValue(object, m_name));
}

SortKey FileUpdateTimeSortFunctor::keyOf(IRoroz* object) {
    if (!object->hasRole(ROLE_REALFILE)) return SortKey();
    LocalFileInfo info(object);
    return wholeKey(static_cast<int64_t>(info.getUpdateTime()));
}

SortKey FileSizeSortFunctor::keyOf(IRoroz* object) {
    if (!object->hasRole(ROLE_REALFILE)) return SortKey();
    LocalFileInfo info(object);
    return wholeKey(info.getFileSize());
}

SortKey InspectionSortFunctor::keyOf(IRoroz* object) {
    auto* info = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO);
    return wholeKey(info != nullptr && info->isInspectionFlag() ? 0 : 1);
}

SortKey InspectionInfoSortFunctor::keyOf(IRoroz* object) {
    auto* info = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO);
    if (info == nullptr) return wholeKey(0);
    const bool label = !info->getLabelInfo().empty();
    const bool red = info->isExistRedInfo();
    return wholeKey((label ? 1 : 0) + (red ? 1 : 0) + (label && red ? 1 : 0));
}

SortKey DmSortFunctor::key(unsigned int id) {
    IRoroz* object = getManager<DmObjectManager>().getIRoroz(id);
    return object != nullptr ? keyOf(object) : SortKey();
}

SortKey FileNumDmSortFunctor::keyOf(IRoroz* object) {
    return numberKey(dmXmlValue(object, m_name));
}

SortKey XmlDataDmSortFunctor::keyOf(IRoroz* object) {
    return textKey(dmXmlValue(object, m_name));
}

SortKey SaveDmSortFunctor::key(unsigned int id) {
    // the save list knows object numbers; the object need not be asked for
    if (!m_read) {
        std::vector<unsigned int> saved;
        brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getSaveList(saved);
        m_saved.insert(saved.begin(), saved.end());
        m_read = true;
    }
    return wholeKey(m_saved.count(id) != 0 ? 0 : 1);
}

SortKey SaveDmSortFunctor::keyOf(IRoroz* object) {
    return key(object->getID());
}
