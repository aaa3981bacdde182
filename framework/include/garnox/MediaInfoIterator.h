// Turns the "item" elements of the medium-information register into records and back: reads a
// record by element name (the first element of each name anywhere below the item), updates an
// item in place and appends missing elements, adds and removes items by id.
#pragma once

#include <garnox/MediaInfoItem.h>

#include <quenta/Xcs270XmlNode.h>

#include <brume/MasterItem.h>

#include <list>
#include <string>

class XmlDOMDocument;

class MediaInfoIterator {
public:
    MediaInfoIterator();

    // Appends one record per element from `first` on through its following siblings. Text and
    // comments between the items are not records. False when reading stops on an exception;
    // the records read before stay.
    virtual bool load(Xcs270XmlNode first, std::list<MediaInfoItem>& list);
    // Updates the item of the record's own id (`id` is not used) or appends a new one.
    virtual bool insertItem(XmlDOMDocument* document, MediaInfoItem* item, unsigned int id);
    // False when no item has that id; nothing changes then.
    virtual bool deleteItem(XmlDOMDocument* document, unsigned int id);
    virtual MediaInfoItem& node2item(MediaInfoItem& item, Xcs270XmlNode node);
    virtual Xcs270XmlNode item2node(Xcs270XmlNode node, MediaInfoItem& item);
    virtual ~MediaInfoIterator();

protected:
    virtual std::string getFirstValue(Xcs270XmlNode node, const std::string& name);
    // True when the element was there and its text was set; false when it was appended.
    virtual bool setFirstValue(Xcs270XmlNode node, const std::string& name, MasterItem value);
};
