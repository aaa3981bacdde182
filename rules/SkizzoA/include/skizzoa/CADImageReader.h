// The drawing reader (role 1) of the drawing packs' base: the engine's reader of the management
// file, which also registers the raster image beside each file it registers (the file's name with
// ".TIF" in its folder) as a raster object (kind 3100) of that file, and which writes one Evaluation::Info
// record of the CAD drafting-standard check's settings when the reading checks data and that check
// is on: "%s CAD製図基準適合チェック設定情報：[対象工種] %s [責任主体] %s".
#pragma once

#include <moldo/ImageReaderImpl.h>
#include <win32/module.h>

#include <functional>
#include <list>
#include <string>

class IImageReadItem;

namespace mlit_doboku_sekkei_drawing_H15_07 {

class RZ_EXPORT CADImageReader : public ImageReaderImpl {
public:
    explicit CADImageReader(IRule* rule);
    ~CADImageReader() override;

protected:
    // The engine's logging of the management file's check, then the CAD settings line.
    void loggingXmlCheckInfo() override;
    // The raster image of the registered file; false when a step threw.
    bool registDependenceFile(std::list<IImageReadItem*>* items, std::string path) override;
    // One registration item for the raster of the drawing, at the end of the reader's items.
    virtual void registRasterNode(std::list<IImageReadItem*>* items, std::string drawingPath,
                                  const std::string& rasterPath);
    // BrumeException without a work-area manager or when it holds no properties.
    virtual void reportCADCheckInfo();
    // The "表示" of the CAD definition master's work types (113) that the work area chose
    // ("対象工種:<条件>" present), joined by ","; empty without that master.
    virtual std::string getKoushuSetting();
    // The responsible bodies the work area chose ("責任主体:1" to ":4" on), joined by ",".
    virtual std::string getLifeCycleSetting();

    // The raster steps of a drawing for every reader of the drawing packs: `place` is called with
    // each raster file that lies beside the drawing (its name with ".TIF"; on a later medium also
    // the path with its last three characters made "TIF", when that is another file). A raster
    // that is the file itself, a drawing without a folder, or a structure master without the
    // raster kind gives none. False when a step threw.
    bool registRasters(const std::string& path, const std::function<void(const std::string&)>& place);
    // The work-area property is on (decimal, not 0).
    bool isSwitchedOn(const std::string& key);
};

}  // namespace mlit_doboku_sekkei_drawing_H15_07
