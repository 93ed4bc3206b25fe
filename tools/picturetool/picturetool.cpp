/*
 * Gives the picture tools a common frame: command line, offscreen Qt, error reporting and writing
 * of files. runPictureTool prepares the tree and hands control to the tool's draw callback, whose
 * count it prints. Failures travel as exceptions, so whatever runSampleLayout or savePicture
 * throws inside that callback ends as a message and exit code 1.
 */
#include "picturetool/picturetool.h"

#include "platform/imaging/jpegwholemark.h"
#include "platform/report/problems.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace orl::picturetool {

int runPictureTool(int& argc, char** argv, const char* name, const char* optional,
                   const std::function<int(const QString& layouts, const paths::Paths& tree,
                                           const QString& optional)>& draw)
{
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // must be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // argc includes the program name, so 3 means two arguments. A fourth entry is accepted only
    // when the tool names an optional argument.
    if (argc != 3 && !(optional && argc == 4)) {
        std::fprintf(stderr, "usage: %s <built layouts folder> <root of the program tree>%s%s\n", name,
                     optional ? " " : "", optional ? optional : "");
        return 2;
    }
    const QString layouts = QString::fromLocal8Bit(argv[1]);
    const paths::Paths tree(QString::fromLocal8Bit(argv[2]));
    const QString third = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    try {
        tree.ensureFolders();
        const int drawn = draw(layouts, tree, third);
        std::printf("%s: %d pictures drawn\n", name, drawn);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", name, e.what());
        return 1;
    }
    return 0;
}

report::Page runSampleLayout(const report::Layout& built, const report::RunValues& values)
{
    // The run collects its problems in the log instead of stopping at the first, so one exception
    // can carry them all, a line for each.
    report::ProblemLog problems;
    report::Page page = report::runLayout(built, values, problems);
    if (!problems.messages().isEmpty())
        throw std::runtime_error(problems.messages().join(u'\n').toStdString());
    return page;
}

// Only a reference to the tree is kept, so the tree must outlive this object.
MissingPictures::MissingPictures(const paths::Paths& tree) : tree_(tree) {}

void MissingPictures::draw(const QString& name, const std::function<void(const QString& path)>& write)
{
    if (!paths::findEntryIgnoringCase(tree_.imagesDir(), name).isEmpty())
        return;
    // The count rises only after write returns; a picture whose writing throws is not counted.
    write(tree_.imagesDir() + u'/' + name);
    ++drawn_;
}

void savePicture(const QImage& image, const QString& path, const char* format, int quality)
{
    // Encoding goes to memory first, so a failed encoding throws before the target is touched and
    // the mark can be added to the finished bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        throw std::runtime_error("cannot encode " + path.toStdString());
    // A JPEG is marked whole as the program's own are, so its first print
    // in a process need not decode it to know it undamaged.
    if (QByteArray(format).compare("jpg", Qt::CaseInsensitive) == 0
        || QByteArray(format).compare("jpeg", Qt::CaseInsensitive) == 0)
        bytes = imaging::withWholeMark(bytes);
    QSaveFile file(path);
    // The target is replaced only by commit, which is reached only after every byte was accepted.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

}  // namespace orl::picturetool
