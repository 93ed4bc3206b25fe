#pragma once
// What the build's picture tools share.

#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/report/page.h"

#include <QImage>
#include <QString>
#include <functional>

namespace orl::picturetool {

// Runs a picture tool, `<name> <built layouts folder> <root of the program
// tree>` and, when `optional` names one, a third argument, which `draw` gets
// ("" when not given) with the layouts folder and the tree, its folders made.
// Drawing text needs a font database, not a display: it draws offscreen
// unless told otherwise. Returns the exit code: 2 and the usage for a wrong
// command line, 1 and the message for a thrown error; else it says how many
// pictures `draw` drew.
int runPictureTool(int& argc, char** argv, const char* name, const char* optional,
                   const std::function<int(const QString& layouts, const paths::Paths& tree,
                                           const QString& optional)>& draw);

// A built layout run over sample values. A problem the run reports is a
// fault of the layout or of the sample and stops the build (thrown).
report::Page runSampleLayout(const report::Layout& built, const report::RunValues& values);

// Draws pictures into the program tree's images folder only where no file
// of that name is there (letter case ignored), so a picture the user has
// replaced is never overwritten.
class MissingPictures {
public:
    explicit MissingPictures(const paths::Paths& tree);

    // Calls `write` with the path to write `name` to, when it is missing.
    void draw(const QString& name, const std::function<void(const QString& path)>& write);
    int drawn() const { return drawn_; }

private:
    const paths::Paths& tree_;
    int drawn_ = 0;
};

// Through a temporary file, so a picture is whole or absent; throws when
// it cannot be written.
void savePicture(const QImage& image, const QString& path, const char* format, int quality);

}  // namespace orl::picturetool
