// The client edition's view of the order-drawing register: one name layout only (exactly 12
// characters, see ClientDrawingName.h, stored empty when the parts do not make one) and a moved
// drawing trades places with the row it lands on. Everything else is the shared register view.
#pragma once

#include <tarrow/HacchuzuXmlObserver.h>

class HacchuzuXmlObserverClient : public HacchuzuXmlObserver {
public:
    // The client edition has no second layout: nothing to read.
    bool isDrawingNameNewType() override;
    std::string getFileNameItem(const std::string& fileName, unsigned int columnId) override;
    // The name from the record's five elements and its delivered file's extension, or empty,
    // into the record's file-name element and its cell; the preview names when the row is the
    // current one.
    void createDrawingFileName(IRoroz* object, long row) override;
    bool composesOwnFileName() const override { return false; }
    // The shared row fill, then the name rebuilt whatever the stored one looked like.
    bool setXMLData(IRoroz* object, long row) override;
    // An element the grid does not show changes nothing and is no failure.
    bool updateElement(IRoroz* object, const std::string& name) override;

protected:
    RegisterRowMoves& rowMoves() override;
};
