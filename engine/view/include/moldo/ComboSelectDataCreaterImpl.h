// Role 12: the choices of the input form's drop-down list for one element of a management
// record. The element's schema entry names its special keys; each key's choices come from a
// "COMMBO.XML" beside the schema master, or, when that file is absent or gives none, from the
// product's common master 9. Nothing is logged.
#pragma once

#include <axiomet/IComboSelectDataCreater.h>

class ComboSelectDataCreaterImpl : public IComboSelectDataCreater {
public:
    explicit ComboSelectDataCreaterImpl(IRule* rule);
    ~ComboSelectDataCreaterImpl() override;
    // BrumeException without the common-master manager.
    unsigned int getSelectList(IRoroz* object, const std::string& elementName,
                               std::list<SelectListItem>& choices) override;
};
