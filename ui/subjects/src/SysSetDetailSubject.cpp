#include <tarrow/SysSetDetailSubject.h>
#include <tarrow/SysSetDetailSubjectFilter.h>

SysSetDetailSubject::SysSetDetailSubject(unsigned int productID) : Subject(productID) {}

SysSetDetailSubject::~SysSetDetailSubject() = default;

SubjectFilter* SysSetDetailSubject::createFilter() { return new SysSetDetailSubjectFilter(this); }

void SysSetDetailSubject::appendData(scCheckItemValue* item) {
    std::unique_ptr<scCheckItemValue> held(item);
    if (!held) return;
    const int index = static_cast<int>(m_items.size());
    m_items.emplace(index, std::move(held));
}

int SysSetDetailSubject::getItemCount() const { return static_cast<int>(m_items.size()); }

std::string SysSetDetailSubject::getString(int index) const {
    auto found = m_items.find(index);
    return found != m_items.end() ? found->second->text : std::string();
}

int SysSetDetailSubject::getValue(int index) const {
    auto found = m_items.find(index);
    return found != m_items.end() ? found->second->value : -1;
}

void SysSetDetailSubject::setValue(int index, int value) {
    auto found = m_items.find(index);
    if (found != m_items.end()) found->second->value = value;
}

void SysSetDetailSubject::clearData() { m_items.clear(); }
