// The reader of the survey documents' management file: nothing is read before a survey management
// file (6000) is; when the survey rule of the work area is not loaded the version mismatch is
// reported ("「SURVEY.XML」と「%s」のファイルバージョンに相違があります。", image-read log and check
// record) and nothing is read. Otherwise every file element of the file is registered through the
// engine's original-file registration, in document order, up to the first that fails.
#pragma once

#include <tamrika/ImageReaderDepend.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_sruvey_DOC_H20_05 {

class RZ_EXPORT ImageReaderDepend0300 : public maff_doboku_sekkei_survey_depend_H15_09::ImageReaderDepend {
public:
    explicit ImageReaderDepend0300(IRule* rule);
    ~ImageReaderDepend0300() override;

    // True also when reading is skipped. BrumeException without the hierarchy or work-area manager
    // or the rules factory.
    bool action() override;

protected:
    // The number of child items made; 0 when a registration failed.
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override;
    // The whole document is walked, whatever node is given.
    bool registFileNode(Xcs270XmlNode& node) override;
};

}  // namespace mlit_doboku_sekkei_sruvey_DOC_H20_05
