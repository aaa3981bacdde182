// The management-file reader for deliveries whose later media carry their own edition of a
// management file that stood on the first medium: an equal later file registers nothing more; a
// differing one is merged ("%sの1枚目と%d枚目の媒体に相違があるため、データを結合します。", normal
// log): the files of its top-level sections are registered and those sections are appended to
// the stored combined document, which the registered files then refer to. Rule packs hand it out
// as their reader; nothing of the engine creates it.
#pragma once

#include <moldo/ImageReaderImpl.h>

class ImageReaderImplEz : public ImageReaderImpl {
public:
    // 0: a section met at the top of the current document (merged, its nested sections
    // registered after it); 1: a nested section (used as it stands).
    enum DOM_LOOP { DOM_LOOP_TOP = 0, DOM_LOOP_NESTED = 1 };

    explicit ImageReaderImplEz(IRule* rule);
    ~ImageReaderImplEz() override;
    ImageReaderImplEz(const ImageReaderImplEz&) = delete;
    ImageReaderImplEz& operator=(const ImageReaderImplEz&) = delete;

protected:
    // The reader keeps its own document: the later file is what gets merged.
    void isAlreadyRead_ReSetDomData(ControlXmlFile* file) override;
    bool registFileNode(Xcs270XmlNode& node) override;
    bool isPreCompareReadXmlFile(IRoroz* object) override;
    // Always false: a later medium's file is registered by merging, not skipped.
    bool isFileRegistOk(unsigned int kind) override;
    // Whether the section's parent element is a child of the root element.
    virtual bool isTargetSectionType(unsigned int section);
    virtual bool registedFileToregistFileNode(unsigned int section, Xcs270XmlNode& node);
    using ImageReaderImpl::registOrgFile;
    virtual bool registOrgFile(unsigned int section, Xcs270XmlNode& node, ImageReaderImplEz::DOM_LOOP loop);
    virtual Xcs270XmlNode importSectionNode(Xcs270XmlNode& node, ImageReaderImplEz::DOM_LOOP loop);

    // Set when this medium's management file differs from the stored one.
    bool m_mergeFlg;
};
